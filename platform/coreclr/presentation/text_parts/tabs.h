// A paragraph's effective tab stops: its own merged with those of the
// formats it follows (its level's, the placeholder's, the master's styles).
#pragma once

#include <vector>

#include "presentation/text/text_model.h"

namespace velmora::standin::text_parts {

using text::Gen;

struct TabStop {
    double position = 0;  // points from the text box's left inset
    int64_t alignment = 0;
};

// The stops of the paragraph formats of `chain` (nearest first), ordered by
// position; a nearer format's stop at a position replaces a farther one's.
std::vector<TabStop> merged_tabs(const std::vector<Gen>& chain);

// The stops as the effective data hands them out: a .NET array of tab
// effective data.
ObjectPtr tab_array(const std::vector<TabStop>& tabs);

}  // namespace velmora::standin::text_parts
