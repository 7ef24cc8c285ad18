// PresentationML packages: what the reader does not take in and what the
// writer cannot hold is reported once per kind through the warning callback.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "presentation/document/presentation_model.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/pptx.h"
#include "presentation/model/access.h"
#include "presentation/model/transition.h"
#include "gen_ns_dudezehow_delegates.h"
#include "standin.h"

namespace {

using namespace velmora::standin;
namespace ox = velmora::standin::ooxml;
namespace model = velmora::standin::model;
namespace en = velmora::standin::enums::Velmora::Dudeze;
using Gen = std::shared_ptr<gen::GenObject>;

// Keeps warning texts in the order they arrive, repeats included, so a test can check both what
// was reported and how often.
struct Collected {
    std::vector<std::string> warnings;
    ox::Warn warn() {
        // The callback holds a pointer to this object, so the object must outlive the read or
        // write it is passed to and must not be moved meanwhile.
        return [this](std::string_view what) { warnings.emplace_back(what); };
    }
    int count(const std::string& what) const {
        int n = 0;
        // Each comparison adds 0 or 1. Only the whole text counts as a match, so a test must spell
        // out a warning exactly.
        for (const std::string& w : warnings) n += w == what;
        return n;
    }
};

// A package's parts copied, with `edit` applied to each part's text.
ox::Bytes edited(const ox::Bytes& package, const std::map<std::string, std::pair<std::string, std::string>>& edits) {
    ox::PackageReader reader(package);
    ox::PackageWriter writer;
    for (const std::string& name : reader.part_names()) {
        // Content types are passed on part by part through add_part below, so the part that lists
        // them is not copied as well.
        if (name == "/[Content_Types].xml") continue;
        ox::Bytes data = reader.part(name);
        if (auto found = edits.find(name); found != edits.end()) {
            std::string text(data.begin(), data.end());
            // Only the first occurrence is replaced. If the text is absent the test is marked
            // failed, but the part is still copied unchanged and the loop goes on.
            std::size_t at = text.find(found->second.first);
            EXPECT_NE(at, std::string::npos) << name;
            if (at != std::string::npos) text.replace(at, found->second.first.size(), found->second.second);
            data.assign(text.begin(), text.end());
        }
        writer.add_part(name, reader.content_type(name), std::move(data));
    }
    return writer.finish();
}

TEST(PptxPackage, WhatIsNotReadIsWarnedOncePerKind) {
    auto deck = presentation::new_presentation();
    ox::Bytes package = ox::write_pptx(*deck);
    // Each edit puts new elements just before a root's closing tag, so "</p:sld>" becomes
    // "<p:timing/></p:sld>". Two laterList elements, one with an attribute, go into the same part:
    // a report per element would count 2, a report per kind counts 1.
    ox::Bytes foreign = edited(
        package, {{"/ppt/presentation.xml", {"</p:presentation>", "<p:laterList/><p:laterList n=\"2\"/></p:presentation>"}},
                  {"/ppt/slides/slide1.xml", {"</p:sld>", "<p:timing/></p:sld>"}},
                  {"/ppt/slideLayouts/slideLayout1.xml", {"</p:sldLayout>", "<p:timing/></p:sldLayout>"}}});
    Collected collected;
    auto back = ox::read_pptx(foreign, collected.warn());
    ASSERT_TRUE(back);
    EXPECT_EQ(collected.count("<laterList> of <presentation> parts is not read"), 1);  // of no schema known
    EXPECT_EQ(collected.count("<timing> of <sld> parts is not read"), 0);  // a slide's timeline is read
    EXPECT_EQ(collected.count("<timing> of <sldLayout> parts is not read"), 0);  // its media frames' settings
    // The package as written reads without a word.
    Collected quiet;
    ox::read_pptx(package, quiet.warn());
    // Comparing the whole list, not one count, makes any unexpected warning fail and shows its
    // text.
    EXPECT_EQ(quiet.warnings, std::vector<std::string>{});
}

TEST(PptxPackage, WhatIsNotWrittenIsWarned) {
    auto deck = presentation::new_presentation();
    // a digest without the package's verifier (kept by an older document)
    model::property(*deck, "ProtectionManager")->set("WriteProtection", ox::Bytes(48));
    Gen modules = model::collection(*model::property(*deck, "VbaProject"), "Modules", "Velmora.Dudeze.Vba.VbaModuleCollection");
    // One module is added so that the project has something to lose in writing.
    modules->add_item(ObjectPtr(gen::make_object("Velmora.Dudeze.Vba.VbaModule")));
    Collected collected;
    ox::write_pptx(*deck, collected.warn());
    EXPECT_EQ(collected.count("VBA projects are not written: their binary form is the stand-in's own"), 1);
    EXPECT_EQ(collected.count("write protection is not written: the package holds no password verifier"), 1);
    Collected quiet;
    // A fresh deck writes without warnings, which ties the two above to the digest and the module
    // set on the first deck.
    ox::write_pptx(*presentation::new_presentation(), quiet.warn());
    EXPECT_EQ(quiet.warnings, std::vector<std::string>{});
}

TEST(PptxPackage, PagesAndIdsRoundTrip) {
    auto deck = presentation::new_presentation();
    auto back = ox::read_pptx(ox::write_pptx(*deck));
    auto ids = [](const gen::GenObject& p) {
        std::vector<uint64_t> out;
        for (const Gen& page : model::pages_of(p)) out.push_back(model::slide_id_of(*page));
        return out;
    };
    // Comparing the vectors checks page order as well as the id values.
    EXPECT_EQ(ids(*back), ids(*deck));
    // The fixed count of 1 + 11 + 1 keeps the comparison above from passing on two equally empty
    // or short lists.
    EXPECT_EQ(ids(*back).size(), 13u);  // a master, its eleven layouts and a slide
}

}  // namespace
