// Embedded documents of OpenDocument presentations (a folder "Object N" of
// the package, an office:document inside a flat one, an OLE object's binary
// file) as the single files an OLE object frame holds: a folder as an ODF
// package of its files, and back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "presentation/ooxml/package.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

using ooxml::Bytes;

// An ODF document kind: its media type, its package's extension and the
// class name an OLE object of it goes by.
struct DocumentKind {
    const char* media_type;
    const char* extension;
    const char* prog_id;
};
const DocumentKind* kind_of_type(const std::string& media_type);
const DocumentKind* kind_of_extension(const std::string& extension);

// The kind of an OLE object's data that is a package: an ODF package's by its media type, an Office Open XML
// package's by its main part ({"xlsx", "Excel.Sheet.12"}); null for other data.
const DocumentKind* package_kind(const Bytes& data);

// An ODF package's manifest being written: the package's own entry first,
// of its media type; `version` (empty: none) on the root, on that entry and
// on the entries added as versioned (a folder's).
class Manifest {
public:
    Manifest(const std::string& media_type, const std::string& version);
    Manifest& add(const std::string& path, const std::string& media_type, bool versioned = false);
    Bytes finish();

private:
    ooxml::XmlWriter m_xml;
    std::string m_version;
};

// A package's manifest: media type by full path ("Object 1/", "Object 1/content.xml").
std::map<std::string, std::string> manifest_types(const ooxml::PackageReader& package);

// The files of folder `folder` ("Object 1", no slashes around) as an ODF package of `media_type`: its mimetype
// first, the files, and a manifest listing what `types` lists of them. Null: the folder holds no file.
std::optional<Bytes> package_of_folder(const ooxml::PackageReader& package, const std::string& folder,
                                       const std::string& media_type, const std::map<std::string, std::string>& types);

// A flat document's office:document as an ODF package (content, styles, meta and settings of its parts).
Bytes package_of_flat(const ooxml::XmlNode& document);

// A package's files as a folder of a presentation takes them back.
struct FolderFile {
    std::string name;  // within the folder
    Bytes data;
    std::string media_type;  // empty: the manifest does not list it
};
struct Folder {
    std::string media_type;
    std::vector<FolderFile> files;
};
// Null: `data` is no ODF package.
std::optional<Folder> folder_of_package(const Bytes& data);

// An ODF package's document as a flat document's office:document markup (null: no ODF package).
std::optional<std::string> flat_of_package(const Bytes& data);

}  // namespace velmora::standin::presentation::odf
