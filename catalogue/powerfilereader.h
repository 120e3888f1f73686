#pragma once

#include "catalogue/documentreader.h"

namespace simdjson::dom {
class object;
}

namespace zarno {

/// What the catalogue takes from the parsed power file @p file: its names, kind, enhancements and effects.
[[nodiscard]] PowerFileValues powerFileValues(simdjson::dom::object file);

} // namespace zarno
