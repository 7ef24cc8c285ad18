// Reading and changing the objects of the model through their property bag:
// an object-valued property, a collection's objects, their positions, a
// deep copy, and the pages a slide, layout or master relates to.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::model {

using Gen = std::shared_ptr<gen::GenObject>;
using Items = std::vector<gen::Value>;

// The object a value holds (null: none, or not an object).
Gen object_of(const gen::Value& value);
Gen property(const gen::GenObject& object, const char* name);
// A collection-valued property, made (empty, of `type`) when it is unset.
Gen collection(gen::GenObject& owner, const char* name, const char* type);
std::vector<Gen> objects(const gen::GenObject& collection);
void set_objects(gen::GenObject& collection, const std::vector<Gen>& objects);
std::ptrdiff_t position_of(const gen::GenObject& collection, const gen::GenObject* item);
// Drops `item` from the collection; false when it was not there.
bool drop(gen::GenObject& collection, const gen::GenObject* item);
// A deep copy of a page: what it owns is copied too; it gets ids of its own
// as it enters a presentation.
Gen copy_of(const gen::GenObject& source);
// A copy of an object with copies of everything it owns.
Gen deep_copy(const gen::GenObject& source);

// The slides of a document on a layout, or on any layout of a master.
std::vector<Gen> slides_on_layout(const gen::GenObject& document, const gen::GenObject& layout);
std::vector<Gen> slides_on_master(const gen::GenObject& document, const gen::GenObject& master);
// The master whose layouts hold `layout` (null: none).
Gen master_of(const gen::GenObject& document, const gen::GenObject& layout);

// A copy brought in from the presentation `from` (a slide, a master, a
// shape) relates pages of it by name in what it keeps of their packages:
// each becomes the page `counterpart` gives of its own presentation (null:
// none, the relationship dropped as the package is written). The package
// layer registers how (ooxml/kept_parts.cpp).
using Counterpart = std::function<Gen(const gen::GenObject& page)>;
using KeptPageRenamer = void (*)(gen::GenObject& copy, const gen::GenObject& from, const Counterpart& counterpart);
void register_kept_page_renamer(KeptPageRenamer renamer);
void rename_kept_pages(gen::GenObject& copy, const gen::GenObject& from, const Counterpart& counterpart);

}  // namespace velmora::standin::model
