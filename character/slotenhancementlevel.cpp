#include "character/slotenhancementlevel.h"

#include <QMetaEnum>

namespace zarno {

namespace {

// The enumerators are named as build files write them.
template<typename Enum>
QString nameOf(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

template<typename Enum>
std::optional<Enum> valueNamed(const QString &name)
{
    bool found = false;
    const QByteArray key = name.toLatin1();
    const int value = QMetaEnum::fromType<Enum>().keyToValue(key.constData(), &found);
    // keyToValue also reads "Scope::Key" and digits; a file's word is a plain key.
    if (!found || name.contains(u':') || nameOf(Enum(value)) != name)
        return std::nullopt;
    return Enum(value);
}

} // namespace

QString relativeLevelName(RelativeLevel level)
{
    return nameOf(level);
}

QString enhancementGradeName(EnhancementGrade grade)
{
    return nameOf(grade);
}

std::optional<RelativeLevel> relativeLevelNamed(const QString &name)
{
    return valueNamed<RelativeLevel>(name);
}

std::optional<EnhancementGrade> enhancementGradeNamed(const QString &name)
{
    return valueNamed<EnhancementGrade>(name);
}

} // namespace zarno
