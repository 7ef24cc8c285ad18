// Parts a package relates that the reader does not follow (custom XML,
// tags no custom data names, thumbnails, printer settings, legacy drawings,
// whatever a later producer adds): kept on the object whose part relates
// them, as bytes with their content types and their own relationships, and
// written back related from that object's part under the same types and,
// where free, the same ids. They go with the object they are kept on.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/model/fields.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml::parts {

// Reading: the relationships of `source` not in `followed`, of no type the
// writer writes on its own, each with the part it targets (and what that
// part relates, all the way down) unless the target is one of `modelled`;
// kept on `holder` under `key`. Parts reached twice are kept once; one
// reached again on its own way down (a cycle) is related by its name. A
// kept part's relationship to a page is kept naming the page (`page_of`
// gives its name, page_name() below; empty: the part is no page), one to
// another part the writer writes is dropped with a warning.
class PartKeeper {
public:
    PartKeeper(const PackageReader& package, const std::set<std::string>& modelled, bool strict,
               std::function<std::string(const std::string&)> page_of = {},
               std::function<void(std::string_view)> warn = {})
        : m_package(package), m_modelled(modelled), m_strict(strict), m_page_of(std::move(page_of)),
          m_warn(std::move(warn)) {}
    void keep(const std::string& source, const std::set<std::string>& followed, gen::GenObject& holder,
              ObjectField key);
    // One relationship of `source` kept so (kept markup's); null when it is
    // of a type the writer writes, or its target is modelled or missing.
    std::shared_ptr<gen::GenObject> relation(const Relationship& r, int depth = 0);
    // Whether all the part `name` relates, all the way down, is kept so
    // whole: no page, no part the writer writes on its own, none too far down.
    bool keeps_whole(const std::string& name) const;
    // From now on the embeddings kept are held packed (KeptPacked), read
    // when they are first used.
    void pack_embeddings() { m_pack_embeddings = true; }

private:
    std::shared_ptr<gen::GenObject> relations_of(const std::string& source, const std::set<std::string>* followed,
                                                 int depth);
    std::shared_ptr<gen::GenObject> part(const std::string& name, int depth);

    const PackageReader& m_package;
    const std::set<std::string>& m_modelled;
    bool m_strict;
    std::function<std::string(const std::string&)> m_page_of;
    std::function<void(std::string_view)> m_warn;
    std::map<std::string, std::shared_ptr<gen::GenObject>> m_parts;  // by name, once made
    bool m_pack_embeddings = false;
};

// A kept part's bytes, unpacked when it is held packed.
Bytes kept_bytes(const gen::GenObject& part);
// The size and CRC of a kept part's bytes (crc_key()), packed or not.
std::string kept_key(const gen::GenObject& part);
// Whether a kept part holds `data`.
bool kept_holds(const gen::GenObject& part, const Bytes& data);

// Writing: what the package writer does for kept parts.
struct KeptSink {
    // A relationship with `id` when the source holds none of that id yet, else a new one.
    std::function<std::string(std::string_view source, std::string_view target, std::string_view type,
                              std::string_view id)>
        relate;
    std::function<std::string(std::string_view source, std::string_view uri, std::string_view type,
                              std::string_view id)>
        relate_external;
    // Adds a part, named `wanted` when that name is free: the name it was
    // given. `packed`: `data` is a packed part (find_packed_part()) holding
    // its bytes; `relates`: whether the part relates others.
    std::function<std::string(std::string_view wanted, std::string_view content_type, const Bytes& data,
                              bool packed, bool relates)>
        add;
    // The part written for the page of this name (page_name()); empty: none.
    std::function<std::string(std::string_view page)> page;
    std::function<void(std::string_view what)> warn;
};

// How kept relationships name a page, the same across a read and a write:
// a slide, layout or master by its slide id, a notes page by its slide's
// (`slide`), a notes or handout master by its kind; empty for a page of
// none of these or without its id.
std::string page_name(const gen::GenObject& page, const gen::GenObject* slide = nullptr);

// The name what copies brought from another presentation keep gives a page
// brought with them (a slide or its notes page; empty: none), besides its
// page_name().
std::string copied_page_name(const gen::GenObject& page);

// What a copy brought into another presentation relates of its pages: each
// page name its kept parts and kept markup hold (`root` and all it owns)
// becomes what `rename` gives, none where it gives "" (the page is not
// there: the relationship is dropped as the package is written).
void rename_pages(gen::GenObject& root, const std::function<std::string(const std::string&)>& rename);

// The name a kept part is written under: `wanted` unless `taken` says it is
// or the writer names such parts on its own (pages, themes, settings).
// Otherwise `next` gives a new one from a prefix and an extension: the
// wanted name's without its number ("/ppt/drawings/vmlDrawing", ".vml"), in
// the folder of kept parts when the writer names that folder's parts.
std::string kept_name(std::string_view wanted, const std::function<bool(std::string_view)>& taken,
                      const std::function<std::string(std::string_view, std::string_view)>& next);
bool is_xml_type(std::string_view content_type);

// Writes what `holder` keeps under `key` as relationships of `source`; each
// kept part once per package, however many hold it. Copies of one part (of
// pages cloned, here or from another presentation) are that part: the same
// name read, content type, bytes and relationships, all the way down.
class KeptWriter {
public:
    explicit KeptWriter(KeptSink sink) : m_sink(std::move(sink)) {}
    void write(const gen::GenObject& holder, ObjectField key, std::string_view source);
    // One kept relationship (`relation`) from `source`: its id there (empty
    // for one back to a part not written yet).
    std::string relate_one(const gen::GenObject& relation, std::string_view source);
    // Relates what goes back to parts written since (cycles).
    void finish();

private:
    void relate(const gen::GenObject& relations, std::string_view source);
    // What tells a kept part from others: its name read, content type, and
    // digests of its bytes and of its relationships' targets.
    const std::string& identity(const gen::GenObject& part);

    struct Pending {
        std::string source, target, type, id;
    };
    KeptSink m_sink;
    std::map<const gen::GenObject*, std::string> m_written;  // kept part -> its name here
    std::map<std::string, std::string> m_by_name;  // a kept part's name read -> the first written for it
    std::map<const gen::GenObject*, std::string> m_identities;
    std::map<std::string, std::vector<const gen::GenObject*>> m_alike;  // identity -> the parts written of it
    std::vector<Pending> m_pending;
};

}  // namespace velmora::standin::ooxml::parts
