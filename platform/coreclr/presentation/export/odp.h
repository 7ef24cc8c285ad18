// OpenDocument presentations: the package (ODP, OTP) and the flat XML
// document (FODP) a save writes, and the reader that loads them back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "presentation/document/presentation_model.h"
#include "presentation/ooxml/package_types.h"

namespace velmora::standin::ooxml {
class PackageReader;
}

namespace velmora::standin::presentation::odf {

enum class Form { presentation, template_package, flat };

// The slides numbered (from 1, in order) in the form asked; what the form
// cannot hold is sent to the running save's warning callback.
Bytes write(const gen::GenObject& presentation, const std::vector<int32_t>& slides, Form form);

// Which form `data` is by its content (nullopt: none of them).
std::optional<Form> form_of(const Bytes& data);
// Which form a zip open already is (nullopt: no OpenDocument package).
std::optional<Form> package_form(const ooxml::PackageReader& package);
// Whether `data` starts as XML does (a flat document may follow).
bool may_be_flat(const Bytes& data);

// A presentation read from an OpenDocument presentation of any form; what it
// does not take in goes to `warn`. A damaged or hostile document raises the
// corrupt-file exception.
using Warn = std::function<void(std::string_view)>;
std::shared_ptr<gen::GenObject> read(const Bytes& data, const Warn& warn);
// The same of a package open already (`size`: its bytes, which the load's budget is of).
std::shared_ptr<gen::GenObject> read(const ooxml::PackageReader& package, std::size_t size, const Warn& warn);

}  // namespace velmora::standin::presentation::odf
