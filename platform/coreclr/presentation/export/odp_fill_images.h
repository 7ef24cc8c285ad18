// The fill images of office:styles that name a picture of the package and
// that no shape read took, kept with their pictures: an ODP save writes
// each again with its picture (in the package, else in the flat document).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// Reading. `used`: the definitions the reader took, as "element\nname" ("fill-image\nSky"); `read` is
// given each picture kept, by its part name ("/Pictures/a.png"), as the package's pictures are.
void note_package_fill_images(const ooxml::XmlNode& styles_root, const std::set<std::string>& used,
                              const ooxml::PackageReader& package, gen::GenObject& presentation,
                              const std::function<void(const std::string&, const std::vector<uint8_t>&)>& read);

// Writing: the kept fill images' names (no definition the writer makes may take one), and their markup for
// office:styles, each naming the package picture `href` gives its bytes (empty: their binary data inline).
std::vector<std::string> kept_fill_image_names(const gen::GenObject& presentation);
std::string kept_fill_images(const gen::GenObject& presentation,
                             const std::function<std::string(const std::vector<uint8_t>&)>& href);

}  // namespace velmora::standin::presentation::odf
