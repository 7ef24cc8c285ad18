// Relationship parts read without a tree in the form their writers give
// them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "presentation/ooxml/package.h"

namespace velmora::standin::ooxml {

// One Relationship element's attributes as they stand in the part (an
// attribute it lacks: nullopt).
struct ScannedRelationship {
    std::optional<std::string_view> id, type, target, target_mode;
};

// The Relationship elements of a relationships part, in order, when the part
// is in the plain form: an optional XML declaration of version 1.0 in UTF-8,
// the root Relationships declaring only the relationships namespace as its
// default one, and empty Relationship elements of Id, Type, Target and
// TargetMode, each at most once, whose values are printable ASCII without
// references, between blanks. nullopt for anything else (the tree reader's
// to read or refuse). The views are into `data`.
std::optional<std::vector<ScannedRelationship>> scan_relationships(const Bytes& data);

// How many bytes the XML declaration `data` begins with takes in that plain
// form (0: none); nullopt when it begins with a declaration of another form.
std::optional<std::size_t> plain_declaration(const Bytes& data);

}  // namespace velmora::standin::ooxml
