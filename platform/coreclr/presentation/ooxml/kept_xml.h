// What a package holds that the model does not read, kept on the object it
// belongs to and written back where it stood: fragments of markup (an
// extension list's extensions, an element, attributes), each at a named
// place of its owner, with the parts their relationships reach. A fragment
// may be kept with a guard: what the writer gives of its owner as it was
// read; it is written back only while the writer gives the same, so a
// change through the API drops it.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml::kept {

// Keeps `nodes` (siblings) at `place` of `owner`, replacing what was kept
// there; nothing when `nodes` is empty. A medium a node relates is carried
// as its bytes; any other part is kept as read with every part it reaches
// (kept_parts.h), each once however many relate it; a slide, layout or
// master by its name (parts::page_name()), the markup written only while the
// package holds the page. A node whose relationship reaches a notes page or
// no part is not kept (warned about).
void keep(gen::GenObject& owner, std::string_view place, const std::vector<XmlNode>& nodes, PartSource& source,
          std::string guard = {});
// The same where the markup holds no relationships (with any, none is kept).
void keep(gen::GenObject& owner, std::string_view place, const std::vector<XmlNode>& nodes, std::string guard = {});
// Writes what `owner` keeps at `place` (kept with `guard`); whether it wrote any.
bool write(XmlWriter& xml, PartSink& sink, const gen::GenObject& owner, std::string_view place,
           std::string_view guard = {});
// The same for markup that holds no relationships.
bool write(XmlWriter& xml, const gen::GenObject& owner, std::string_view place, std::string_view guard = {});
// The same, leaving out each element whose relationship reaches a page no
// longer in the package (a custom show's slide) where `write` writes nothing.
bool write_without_gone_pages(XmlWriter& xml, PartSink& sink, const gen::GenObject& owner, std::string_view place,
                              std::string_view guard = {});
bool holds(const gen::GenObject& owner, std::string_view place, std::string_view guard = {});
// The bytes of the medium the markup kept at `place` with `guard` relates
// first (nullopt: no such markup or medium).
std::optional<Bytes> medium(const gen::GenObject& owner, std::string_view place, std::string_view guard = {});
// Whether `owner` keeps markup at `place`, whatever its guard.
bool holds_any(const gen::GenObject& owner, std::string_view place);
// A guard of bytes (an image the fragment belongs to).
std::string fingerprint(const Bytes& data);

// A sink for writing a guard: it keeps no part and relates nothing, each
// relationship's id a fingerprint of what it would relate.
class GuardSink : public PartSink {
public:
    std::string_view part_name() const override { return {}; }
    std::string add_media(const Bytes& data, std::string_view content_type, std::string_view type) override;
    std::string add_part(std::string_view prefix, std::string_view extension, std::string_view content_type,
                         std::string_view type, const std::function<Bytes(PartSink&)>& fill) override;
    std::string add_external(std::string_view type, std::string_view target) override;
    std::string add_kept(const gen::GenObject& relation) override;
    std::string relate_page(const gen::GenObject& page, std::string_view type) override;
    std::string relate_named_page(std::string_view page, std::string_view type) override;
    void warn(std::string_view what) override { (void)what; }
};
// What `write` writes through a GuardSink: the markup a writer gives, as a guard.
std::string guard_markup(const std::function<void(XmlWriter&, PartSink&)>& write);
void drop(gen::GenObject& owner, std::string_view place);
// Each page the owner's kept markup relates by its name (parts::page_name()) renamed.
void rename_pages(gen::GenObject& owner, const std::function<std::string(const std::string&)>& rename);
// Kept markup (XmlNode::marked_markup) without the declarations it took
// from its ancestors that `declared` says are in scope where it goes.
std::string without_declared(std::string_view markup,
                             const std::function<bool(std::string_view prefix, std::string_view uri)>& declared);
// A reader's note for the writer at `place` of `owner` (none for empty
// `text`), and the note there (empty: none).
void note(gen::GenObject& owner, std::string_view place, std::string_view text);
std::string noted(const gen::GenObject& owner, std::string_view place);
// A note of several records splits them by kRecord and a record's fields by
// kField (control characters XML never holds).
inline constexpr char kRecord = '\x1e', kField = '\x1f';
// `fields` joined into one record; `entry` added to the records of `list`.
inline std::string record(std::initializer_list<std::string> fields) {
    std::string out;
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) out += kField;
        out += field;
        first = false;
    }
    return out;
}
inline void add_record(std::string& list, const std::string& entry) {
    if (!list.empty()) list += kRecord;
    list += entry;
}

// An extension list (p:extLst, a:extLst): its extensions but those of the
// `understood` URIs, which the readers read, kept with `guard`.
void keep_extensions(gen::GenObject& owner, std::string_view place, const XmlNode& list, PartSource& source,
                     std::initializer_list<std::string_view> understood = {}, std::string guard = {});
// The list `element` ("p:extLst"): the writer's own extensions (`own`, when
// `has_own`), then the kept ones (kept with `guard`); nothing when there are
// neither.
void write_extensions(XmlWriter& xml, PartSink& sink, const gen::GenObject& owner, std::string_view place,
                      const char* element, bool has_own = false, const std::function<void()>& own = {},
                      std::string_view guard = {});

// The attributes of `node` the model does not read: all but the
// `understood` ones (local names of attributes of no namespace) and
// relationship ids (their relationships are not kept).
void keep_attributes(gen::GenObject& owner, std::string_view place, const XmlNode& node,
                     std::initializer_list<std::string_view> understood, std::string guard = {});
// The same for a part's root, with the namespaces it declares (those its
// mc:Ignorable names among them).
void keep_root_attributes(gen::GenObject& owner, std::string_view place, const XmlNode& root,
                          std::initializer_list<std::string_view> understood);
// Written into the start tag just opened, but those it holds already (and
// all of them while the writer gives another guard than they were kept with).
void write_attributes(XmlWriter& xml, const gen::GenObject& owner, std::string_view place, std::string_view guard = {});

}  // namespace velmora::standin::ooxml::kept
