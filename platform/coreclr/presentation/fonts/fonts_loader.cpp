// FontsLoader: the process-wide external fonts, the folders a program names
// (their font files read through fontconfig) and font files loaded from
// memory (read with FreeType), until the cache is cleared.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>

#include "drawing/text/font_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/calls/calls.h"

namespace velmora::standin::fonts {

namespace {

// The mutex guards both lists. Code outside this struct takes it before touching either one, and
// add_family relies on its caller holding it.
struct ExternalFonts {
    std::mutex mutex;
    std::vector<std::u16string> folders;
    std::vector<std::u16string> families;  // of the folders' files and of the fonts loaded from memory
};

// Created on the first call, which C++ makes thread-safe, and never deleted, so no destructor runs
// at exit while a shim may still use the lists.
ExternalFonts& external() {
    static ExternalFonts* fonts = new ExternalFonts;  // used by shims until the process ends
    return *fonts;
}

// Call with the mutex held. Names that differ only in ASCII case count as one family, and the
// spelling added first is the one kept.
void add_family(ExternalFonts& fonts, const std::u16string& family) {
    for (const auto& held : fonts.families)
        if (same_name(held, family)) return;
    fonts.families.push_back(family);
}

// The families of the font files in a folder and the folders below it.
std::vector<std::u16string> families_in_folder(const std::string& folder) {
    std::vector<std::u16string> families;
    std::error_code error;
    // The error_code form reports a missing or unreadable folder through error instead of
    // throwing; the loop then does not start and the result is empty.
    std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied,
                                                     error);
    // Advancing with increment(error) ends the walk quietly on a failure, and the families found
    // up to then are still returned.
    for (const std::filesystem::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        for (const std::string& family : drawing::families_in_file(it->path().string()))
            families.push_back(utf8_to_utf16(family));
    }
    return families;
}

// The folders fontconfig reads the installed fonts from.
std::vector<std::u16string> system_folders() {
    std::vector<std::u16string> folders;
    // A null configuration means fontconfig's current one. The strings belong to the list, so they
    // are converted before FcStrListDone frees it.
    FcStrList* dirs = FcConfigGetFontDirs(nullptr);
    if (!dirs) return folders;
    while (FcChar8* dir = FcStrListNext(dirs)) folders.push_back(utf8_to_utf16(reinterpret_cast<const char*>(dir)));
    FcStrListDone(dirs);
    return folders;
}

}  // namespace

bool loaded_externally(const std::u16string& family) {
    ExternalFonts& fonts = external();
    std::lock_guard<std::mutex> lock(fonts.mutex);
    return std::any_of(fonts.families.begin(), fonts.families.end(),
                       [&](const std::u16string& held) { return same_name(held, family); });
}

}  // namespace velmora::standin::fonts

namespace {

namespace gs = velmora::standin::gen;
namespace fonts = velmora::standin::fonts;
using velmora::standin::Call;
using velmora::standin::slides::guarded;

// Files are read without the lock, so slow disk work does not hold up loaded_externally, and an
// exception while reading leaves the cache as it was.
void load_folders(Call& call, const gs::VariantArg* directories) {
    guarded(call, [&] {
        std::vector<std::u16string> folders = fonts::read_strings(call, directories, "directories");
        std::vector<std::pair<std::u16string, std::vector<std::u16string>>> found;
        for (const auto& folder : folders)  // read before the cache changes
            found.emplace_back(folder, fonts::families_in_folder(velmora::standin::utf16_to_utf8(folder)));
        auto& state = fonts::external();
        std::lock_guard<std::mutex> lock(state.mutex);
        // A folder is recorded even if no font was found in it. Folders are compared exactly,
        // families without regard to ASCII case.
        for (const auto& [folder, families] : found) {
            if (std::find(state.folders.begin(), state.folders.end(), folder) == state.folders.end())
                state.folders.push_back(folder);
            for (const auto& family : families) fonts::add_family(state, family);
        }
    });
}

// required_families throws for data without a family name, which happens before the lock is taken,
// so bad data adds nothing.
void load_font(Call& call, const gs::BytesArg* data) {
    guarded(call, [&] {
        std::vector<std::u16string> families = fonts::required_families(data, "data");
        auto& state = fonts::external();
        std::lock_guard<std::mutex> lock(state.mutex);
        for (const auto& family : families) fonts::add_family(state, family);
    });
}

// Lists the loaded folders first, in the order they were added, then the system folders not yet
// listed. The lock covers only the copy, not the fontconfig call or the building of the array.
void* font_folders(Call& call) {
    return guarded<void*>(call, nullptr, [&] {
        std::vector<std::u16string> folders;
        {
            auto& state = fonts::external();
            std::lock_guard<std::mutex> lock(state.mutex);
            folders = state.folders;
        }
        for (const auto& folder : fonts::system_folders())
            if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
        return fonts::string_array(call, folders);
    });
}

// Both lists are emptied under one lock, so no other thread sees folders without their families.
// Afterwards font_folders gives the system folders alone.
void clear_cache(Call& call) {
    guarded(call, [&] {
        auto& state = fonts::external();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.folders.clear();
        state.families.clear();
    });
}

}  // namespace

VELMORA_SHIM_CLASS(fonts_loader, "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_FontsLoa_1B7793EE",
    VELMORA_SHIM("call_000_LoadExternalFonts", load_folders),
    VELMORA_SHIM("call_000_LoadExternalFont", load_font),
    VELMORA_SHIM("call_000_GetFontFolders", font_folders),
    VELMORA_SHIM("call_000_ClearCache", clear_cache))
