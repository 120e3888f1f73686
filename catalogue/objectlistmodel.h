#pragma once

#include <QAbstractListModel>
#include <QList>

namespace zarno {

/**
 * @brief An observable list of records shared by pointer.
 *
 * Views bind to it as a model (role "record") or through count/get(). Single inserts and removals
 * send fine-grained row signals; assign() resets. The list never owns its records: the catalogue
 * or the build parents them.
 */
class ObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Roles {
        RecordRole = Qt::UserRole + 1, /**< the record itself, a QObject pointer */
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const;
    Q_INVOKABLE [[nodiscard]] QObject *get(int row) const;
    /// Changes with every insertion, removal and assignment, so that what is derived from the list
    /// can be kept until the list changes.
    [[nodiscard]] quint64 revision() const
    {
        return m_revision;
    }

Q_SIGNALS:
    void countChanged();

protected:
    void insertObject(qsizetype row, QObject *object);
    void removeObjectAt(qsizetype row);
    void assignObjects(QList<QObject *> objects);

    QList<QObject *> m_objects;

private:
    quint64 m_revision = 0;
};

/** @brief The typed face of ObjectListModel that C++ code uses. */
template<typename T>
class RecordList : public ObjectListModel
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T *;
        using difference_type = qsizetype;
        using pointer = T *const *;
        using reference = T *;

        const_iterator() = default;
        explicit const_iterator(QList<QObject *>::const_iterator it)
            : m_it(it)
        {
        }
        T *operator*() const
        {
            return static_cast<T *>(*m_it);
        }
        const_iterator &operator++()
        {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int)
        {
            return const_iterator(m_it++);
        }
        const_iterator &operator--()
        {
            --m_it;
            return *this;
        }
        const_iterator &operator+=(difference_type n)
        {
            m_it += n;
            return *this;
        }
        const_iterator operator+(difference_type n) const
        {
            return const_iterator(m_it + n);
        }
        difference_type operator-(const const_iterator &other) const
        {
            return m_it - other.m_it;
        }
        bool operator==(const const_iterator &other) const = default;

    private:
        QList<QObject *>::const_iterator m_it;
    };

    using ObjectListModel::ObjectListModel;

    [[nodiscard]] T *at(qsizetype row) const
    {
        return static_cast<T *>(m_objects.at(row));
    }
    [[nodiscard]] qsizetype size() const
    {
        return m_objects.size();
    }
    [[nodiscard]] bool isEmpty() const
    {
        return m_objects.isEmpty();
    }
    [[nodiscard]] qsizetype indexOf(const T *record) const
    {
        return m_objects.indexOf(const_cast<T *>(record));
    }
    [[nodiscard]] bool contains(const T *record) const
    {
        return indexOf(record) >= 0;
    }
    [[nodiscard]] T *first() const
    {
        return at(0);
    }
    [[nodiscard]] T *last() const
    {
        return at(size() - 1);
    }
    [[nodiscard]] QList<T *> toList() const
    {
        QList<T *> list;
        list.reserve(size());
        for (QObject *object : m_objects)
            list.append(static_cast<T *>(object));
        return list;
    }

    [[nodiscard]] const_iterator begin() const
    {
        return const_iterator(m_objects.cbegin());
    }
    [[nodiscard]] const_iterator end() const
    {
        return const_iterator(m_objects.cend());
    }

    void append(T *record)
    {
        insertObject(size(), record);
    }
    void insert(qsizetype row, T *record)
    {
        insertObject(row, record);
    }
    void removeAt(qsizetype row)
    {
        removeObjectAt(row);
    }
    /// Removes the first occurrence; false when the record is not in the list.
    bool removeOne(const T *record)
    {
        const qsizetype row = indexOf(record);
        if (row < 0)
            return false;
        removeObjectAt(row);
        return true;
    }
    void clear()
    {
        assignObjects({});
    }
    void assign(const QList<T *> &records)
    {
        assignObjects(QList<QObject *>(records.cbegin(), records.cend()));
    }
};

} // namespace zarno
