// The hand-written delegates of the presentation and its document: making,
// loading and saving presentations, the factory and what it says of a file,
// the build constants and interruption. The rest of these types' delegates
// are generated (tools/gen): they keep what is set.
#include "runtime/interop.h"
#include "drawing/images/image_files.h"
#include "presentation/document/presentation_model.h"
#include "presentation/document/presentation_output.h"
#include "presentation/document/export_writers.h"
#include "presentation/document/package_io.h"
#include "presentation/calls/calls.h"
#include "presentation/text/text_extraction.h"
#include "presentation/warnings/warnings.h"
#include "gen_presentation_document_delegates.h"
#include "gen_presentation_loading_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"
#include "presentation/model/model.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

namespace en = velmora::standin::enums::Velmora::Dudeze;

using velmora::standin::Call;
using velmora::standin::PyObject;

namespace {

namespace gs = velmora::standin::gen;
namespace p = velmora::standin::presentation;
namespace d = velmora::standin::drawing;
namespace w = velmora::standin::warnings;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::interop::guarded;
using Out = gs::ObjectOutArg;

// Takes the pointer by value and moves it on, so a caller that passes a temporary hands its
// reference over without another count. Callers that pass a named pointer, as set_result does,
// keep their own reference until they return.
void* handle_of(std::shared_ptr<gs::GenObject> object) { return velmora::standin::make_handle(std::move(object)); }

// Fills the two-part answer of a delegate that returns an object: the handle, and the type key
// that tells the receiver which type the handle stands for. Both fields are cleared first, so the
// record holds defined values whatever it held before the call.
void set_result(Out* out, const std::shared_ptr<gs::GenObject>& object) {
    out->handle = nullptr;
    out->type_key = 0;
    // A null object is a valid answer and leaves handle null and type_key 0; reading type_key()
    // below needs an object.
    if (!object) return;
    out->type_key = object->type_key();
    out->handle = handle_of(object);
}


// ---------------------------------------------------------------- loading and saving

std::shared_ptr<gs::GenObject> load(const p::Bytes& data, const p::LoadSettings& settings) {
    // For a file or stream this is the second check: the bytes were read before load was entered,
    // so an interruption raised during that read is noticed here, before the costly parse. For a
    // byte array it is the first.
    settings.check_interruption();
    return p::package_io().read(data, settings.password);
}

// Checks for interruption, reads the whole file, then passes the bytes to load. The name "path" is
// handed to the reader for use as the parameter name.
std::shared_ptr<gs::GenObject> load_file(const gs::StringArg* file, const p::LoadSettings& settings) {
    // Checked before the file is touched, so a load that is already interrupted costs no disk
    // access.
    settings.check_interruption();
    return load(d::read_file(file, "path"), settings);
}

// The stream twin of load_file. It needs the Call because the bytes come from a stream object that
// belongs to the caller's side, not from a file opened here.
std::shared_ptr<gs::GenObject> load_stream(Call& call, const gs::VariantArg* stream, const p::LoadSettings& settings) {
    settings.check_interruption();
    return load(d::read_stream(call, stream, "stream"), settings);
}

// Runs `read` with its warnings sent to the load options' callback; what the
// loaded deck reads later warns through that callback too.
template <typename Read>
std::shared_ptr<gs::GenObject> warned_load(void* load_options, Read&& read) {
    // The context is built before anything is read, so warnings of the first bytes already have
    // somewhere to go. Without load options it is built from a null pointer, and the load still
    // runs.
    w::Context context = w::Context::of_options(load_options ? gs::self(load_options).get() : nullptr);
    std::shared_ptr<gs::GenObject> loaded;
    {
        // The inner braces matter: the scope is built on `context` and must end before that
        // context may be moved into the presentation further down.
        w::Scope scope(context);
        loaded = read();
        // Reached only when `read` returned normally. If `read` throws, finish is skipped and the
        // exception travels on to the guarded call around it.
        scope.finish();
    }
    // The cast gives null for a null result as well as for an object that is not a
    // model::Presentation, so both skip the hand-over. A presentation takes the context only when
    // reads_later() says that parts of it are still to be read; otherwise the context ends with
    // this function.
    if (auto* document = dynamic_cast<model::Presentation*>(loaded.get()); document && context.reads_later())
        document->keep_load_warnings(std::move(context));
    // The presentation is returned with its warnings context already attached, so a late read has
    // its callback from the first use.
    return loaded;
}

// Brings options that arrive as a VariantArg to the raw handle warned_load expects. A missing
// argument and an argument whose value is null both come out as nullptr, which means no options.
void* options_of(const gs::VariantArg* options) { return options ? options->value : nullptr; }

// A missing record or a negative length counts as a null array and throws. Length 0 is a valid
// empty array: it gives empty Bytes, and it is left to the reader to judge them.
p::Bytes bytes_of(const gs::BytesArg* data) {
    if (!data || data->length < 0)
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'data')"};
    // The pointer is typed as bytes before the addition below, so that length counts bytes.
    const auto* bytes = static_cast<const uint8_t*>(data->data);
    return p::Bytes(bytes, bytes + data->length);  // copied: the buffer is lent for the call only
}

// Turns a path argument into UTF-8 and refuses three kinds of input: a null record or negative
// length (ArgumentNullException), length 0 (ArgumentException), and a name with a zero character
// inside. It touches no file, so save_fname can also call it as a plain check.
std::string path_of(const gs::StringArg* path) {
    if (!path || path->length < 0)
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'path')"};
    // The null test has to come first, since the text is read through the pointer here.
    std::string name = velmora::standin::utf16_to_utf8(gs::text_of(path));
    if (name.empty()) throw DotNetException{"System.ArgumentException", "The path is empty. (Parameter 'path')"};
    // A std::string can carry a zero in the middle, but a function that takes a C string stops
    // there: "a.pptx", a zero and "x" would then name the file "a.pptx" instead of the name given.
    if (name.find('\0') != std::string::npos) throw DotNetException{"System.ArgumentException", "Null character in path."};
    return name;
}

// The one place where this code writes to disk, shared by saving a presentation and by writing the
// bytes bound to a presentation's information. The path is checked before replace_file is called,
// and a false result from that call becomes an IOException that names the file.
void write_file(const gs::StringArg* path, const p::Bytes& data) {
    std::string name = path_of(path);
    if (!velmora::standin::drawing::replace_file(name, data.data(), data.size()))
        throw DotNetException{"System.IO.IOException", "Could not write the file '" + name + "'."};
}

// The document a save writes: the export of the format's writer, or the
// whole presentation, or a copy holding only the slides numbered in `slides`
// (from 1, in the order given).
p::Bytes saved_document(Call& call, void* handle, const gs::VariantArg* slides, int32_t format,
                        const gs::VariantArg* options);

// A save sends its warnings to its options' callback; one the callback
// aborts writes nothing.
p::Bytes saved_with_warnings(Call& call, void* handle, const gs::VariantArg* slides, int32_t format,
                             const gs::VariantArg* options = nullptr) {
    // Held in a local for the whole save, so the options object outlives the context and the scope
    // built from it. saved_document resolves the same argument again for its own use.
    auto chosen = velmora::standin::slides::argument(options);
    w::Context context = w::Context::of_options(chosen.get());
    w::Scope scope(context);
    p::Bytes saved = saved_document(call, handle, slides, format, options);
    // Must run after the document is complete and before it is returned. An exception from here
    // keeps the bytes from the caller, which has not yet opened its file or written to its stream.
    scope.finish();
    return saved;
}

// Decides by format first and by slides second. A format with an export writer never reaches
// check_save_format; any other format must pass that check before the presentation is looked at.
// The result is the finished bytes, and nothing is written to a file or stream here.
p::Bytes saved_document(Call& call, void* handle, const gs::VariantArg* slides, int32_t format,
                        const gs::VariantArg* options) {
    // The writer is tested as a condition: an empty one means the format is not an export, and
    // control falls through to the package formats.
    if (p::exporting::Writer write = p::exporting::writer_for(format)) {
        auto presentation = gs::self(handle);
        std::vector<int32_t> numbers;
        // A null `slides` means the whole presentation, which differs from a given but empty list.
        // Writers take explicit numbers, so the null case is spelled out as the full list instead
        // of being passed on.
        if (slides) {
            numbers = p::slide_numbers(call, *presentation, slides);
        } else {
            numbers = p::exporting::all_slide_numbers(*presentation);
        }
        // Kept in a named local because the writer receives a bare pointer; the object must live
        // until the writer returns.
        auto chosen_options = velmora::standin::slides::argument(options);
        return write(*presentation, numbers, chosen_options.get());
    }
    p::check_save_format(format);
    auto presentation = gs::self(handle);
    auto chosen_options = velmora::standin::slides::argument(options);
    // The whole presentation is saved directly, without the round trip that a selection of slides
    // needs below.
    if (!slides) return p::package_io().save(*presentation, format, chosen_options.get());
    // The numbers are worked out against the live presentation before the copy is made, so a
    // selection that cannot be resolved fails without the cost of writing and reading a document.
    std::vector<int32_t> numbers = p::slide_numbers(call, *presentation, slides);
    // The copy is made by writing the presentation to bytes and reading them back, so that
    // keep_slides can drop slides without changing the presentation the caller still holds. The
    // presentation's own encryption password is passed to the reader because the written bytes may
    // be sealed with it.
    auto copy = p::read_document(p::write_document(*presentation), p::encryption_password(*presentation));
    p::keep_slides(*copy, numbers);
    return p::package_io().save(*copy, format, chosen_options.get());
}

// ---------------------------------------------------------------- presentation information

// What the factory found in a file or stream: its bytes, bound to the information.
constexpr const char* kInfoType = "Velmora.Dudeze.PresentationInfo";

// May return null, when the presentation holds no protection manager. Both callers test for that
// before they use it.
std::shared_ptr<gs::GenObject> protection_of(const gs::GenObject& presentation) {
    return model::get(presentation, field::ProtectionManager);
}

// Builds the information object from the bytes alone. Sniffing gives the encryption flags and the
// load format cheaply; the full read happens only to learn the write protection. IsEncrypted and
// IsPasswordProtected receive the same value.
std::shared_ptr<gs::GenObject> info_of(p::Bytes data) {
    auto info = std::make_shared<gs::GenObject>(kInfoType);
    p::Sniffed found = p::package_io().sniff(data);
    model::set(*info, field::IsEncrypted, found.encrypted);
    model::set(*info, field::IsPasswordProtected, found.encrypted);
    model::set(*info, field::LoadFormat, found.load_format);
    // Write protection is known only of a document that opens without a password.
    int64_t write_protected = en::NullableBool::NotDefined;
    // Three outcomes are possible. An unreadable or encrypted document, or one whose read throws a
    // DotNetException, stays NotDefined. A document that opens gives True when its protection
    // manager has the flag set, and False when the flag is clear or there is no manager.
    if (found.readable && !found.encrypted) {
        try {
            // Read with empty settings, hence without a password; the condition above has already
            // ruled out an encrypted document. The presentation is a temporary that ends with this
            // statement, while the returned pointer keeps the protection manager alive.
            auto protection = protection_of(*p::package_io().read(data, {}));
            write_protected = protection && model::get(*protection, of::ProtectionManager::IsWriteProtected)
                                  ? en::NullableBool::True
                                  : en::NullableBool::False;
        } catch (const DotNetException&) {
            // a damaged document: nothing is known of it
        }
    }
    model::set(*info, of::PresentationInfo::IsWriteProtected, write_protected);
    // Comes last because the move empties `data`, which the sniff and the read above still needed.
    // From here the information owns the bytes, and later calls work on them, not on the file or
    // stream they came from.
    info->set(prop::Data, std::move(data));
    return info;
}

// The common entry of the Info methods: it fetches the bytes that info_of stored under prop::Data.
// An object whose value is unset or of another kind throws InvalidOperationException.
p::Bytes bound_data(void* handle) {
    gs::Value data = gs::self(handle)->get(prop::Data);
    // The bytes are copied out, since `data` is a local that ends here. The caller can therefore
    // replace the stored document while it still works on the old one, as update_properties does.
    if (auto* bytes = std::get_if<p::Bytes>(&data)) return *bytes;
    throw DotNetException{"System.InvalidOperationException", "The information is bound to no presentation."};
}

// A presentation without properties yields a new, empty object, so the result is never null. That
// object is not attached to the presentation.
std::shared_ptr<gs::GenObject> document_properties_of(const gs::GenObject& presentation) {
    auto properties = model::get(presentation, field::DocumentProperties);
    return properties ? properties : std::make_shared<gs::GenObject>("Velmora.Dudeze.DocumentProperties");
}

// ---------------------------------------------------------------- the delegates, shared by each twin

struct Presentations {
    static void* ctor(Call& call, const gs::StringArg* file, const gs::VariantArg* stream, void* load_options, bool empty) {
        return guarded(call, static_cast<void*>(nullptr), [&] {
            p::LoadSettings settings = p::load_settings(load_options);
            // This covers the new presentation too, which reads nothing and would otherwise never
            // look at the interruption token.
            settings.check_interruption();
            if (empty) return handle_of(p::new_presentation());
            return handle_of(warned_load(load_options, [&] {
                return file ? load_file(file, settings) : load_stream(call, stream, settings);
            }));
        });
    }
    // Save options reach the export writers (an object of an options type,
    // or null); the stand-in's own document is written without them. A bad
    // path is refused before anything is rendered.
    static void save_fname(Call& call, void* handle, const gs::StringArg* fname, const gs::VariantArg* slides,
                           int32_t format, const gs::VariantArg* options = nullptr) {
        guarded(call, [&] {
            // Called for its exceptions alone; the name it returns is dropped, and write_file
            // works it out again once the bytes are ready.
            path_of(fname);
            write_file(fname, saved_with_warnings(call, handle, slides, format, options));
        });
    }
    static void save_stream_(Call& call, void* handle, const gs::VariantArg* stream, const gs::VariantArg* slides,
                             int32_t format, const gs::VariantArg* options = nullptr) {
        // The argument is evaluated first, so the document is complete and its warnings are
        // settled before write_stream starts. A save that throws leaves the stream without a
        // single byte.
        guarded(call, [&] { d::write_stream(call, stream, saved_with_warnings(call, handle, slides, format, options)); });
    }
    // XAML is an export, not a presentation format.
    static void save_xaml(Call& call, void* handle, const gs::VariantArg*) {
        guarded(call, [&] {
            // Neither the options nor the content of the presentation is read: the format goes
            // straight to check_save_format, without the search for an export writer that
            // saved_document makes.
            gs::touch(handle);
            p::check_save_format(p::kSaveFormatXaml);
        });
    }
};

// The bodies behind the presentation factory. The factory object holds no state that matters here:
// each method touches its handle, takes what it needs from its arguments and answers through
// `result`, which is filled as the last step, so a throw leaves it as the caller passed it.
struct Factory {
    static void create(Call& call, void* handle, const gs::VariantArg* options, Out* result) {
        guarded(call, [&] {
            gs::touch(handle);
            // The options serve only the interruption check here; the new presentation is made
            // without them.
            p::load_settings(options).check_interruption();
            set_result(result, p::new_presentation());
        });
    }
    static void info_file(Call& call, void* handle, const gs::StringArg* file, Out* result) {
        guarded(call, [&] {
            gs::touch(handle);
            // The header says whether the document is one: only then is the rest read.
            p::Bytes data = d::read_file(file, "path", p::kDocumentHeaderBytes);
            // The second read starts at the beginning of the file again, so its bytes replace the
            // header instead of following it. If the header is not readable, info_of gets the
            // header bytes alone, and those are what the information is bound to.
            if (p::package_io().sniff(data).readable) data = d::read_file(file, "path");
            set_result(result, info_of(std::move(data)));
        });
    }
    static void info_stream(Call& call, void* handle, const gs::VariantArg* stream, Out* result) {
        guarded(call, [&] {
            gs::touch(handle);
            // This read moves the stream forward, unlike the file case, where each read opens the
            // path anew. The header must be kept, because the next read goes on from where this
            // one stopped.
            p::Bytes data = d::read_stream(call, stream, "stream", p::kDocumentHeaderBytes);
            if (p::package_io().sniff(data).readable) {
                // Returns what follows the header, and the two pieces are joined in order. With a
                // header of H bytes and a stream of N, `data` holds bytes 0 to H-1, `rest` holds H
                // to N-1, and the insert restores all N. Assigning instead of appending would lose
                // the start of the document.
                p::Bytes rest = d::read_stream(call, stream, "stream");
                data.insert(data.end(), rest.begin(), rest.end());
            }
            set_result(result, info_of(std::move(data)));
        });
    }
    static void read_bytes(Call& call, void* handle, const gs::BytesArg* data, const gs::VariantArg* options, Out* result) {
        guarded(call, [&] {
            gs::touch(handle);
            // The load settings are built inside the lambda, so reading them already happens under
            // the warnings scope. The temporary settings live until load returns, which is why
            // load may take them by reference.
            set_result(result, warned_load(options_of(options), [&] { return load(bytes_of(data), p::load_settings(options)); }));
        });
    }
    static void read_stream(Call& call, void* handle, const gs::VariantArg* stream, const gs::VariantArg* options, Out* result) {
        guarded(call, [&] {
            gs::touch(handle);
            // load_settings is evaluated before load_stream is entered, so options that are
            // refused leave the stream unread.
            set_result(result, warned_load(options_of(options), [&] { return load_stream(call, stream, p::load_settings(options)); }));
        });
    }
    static void read_file(Call& call, void* handle, const gs::StringArg* file, const gs::VariantArg* options, Out* result) {
        guarded(call, [&] {
            gs::touch(handle);
            // Unlike the constructor, this passes a null path straight on: there is no stream to
            // choose instead, so null cannot be mistaken for another source.
            set_result(result, warned_load(options_of(options), [&] { return load_file(file, p::load_settings(options)); }));
        });
    }
    // The text of a presentation, read from the document in the arranging mode asked.
    static void text(Call& call, void* handle, const gs::StringArg* file, const gs::VariantArg* stream,
                     const gs::VariantArg* options, int32_t mode, Out* result) {
        guarded(call, [&] {
            gs::touch(handle);
            p::LoadSettings settings = p::load_settings(options);
            // Loads the complete presentation, with the same choice between file and stream as the
            // constructor. The local pointer keeps it alive while the text is taken from it.
            auto document = warned_load(options_of(options), [&] {
                return file ? load_file(file, settings) : load_stream(call, stream, settings);
            });
            set_result(result, velmora::standin::text::presentation_text(call, *document, mode));
        });
    }
};

// The bodies behind the presentation information. They share one piece of state, the document
// bytes under prop::Data: each method fetches a copy, and the ones that need more than a sniff
// parse it anew. update_properties is the only one here that stores new bytes, and every later
// call then sees them.
struct Info {
    static void write_stream(Call& call, void* handle, const gs::VariantArg* stream) {
        guarded(call, [&] { d::write_stream(call, stream, bound_data(handle)); });
    }
    static void write_file_(Call& call, void* handle, const gs::StringArg* file) {
        guarded(call, [&] { write_file(file, bound_data(handle)); });
    }
    // Answers from cheap checks first: 0 for bytes that are no readable document, 1 for a plain
    // package whatever the password, and only for the rest is the password tried against the
    // document.
    static uint8_t check_password(Call& call, void* handle, const gs::StringArg* password) {
        return guarded(call, uint8_t{0}, [&] {
            p::Bytes data = bound_data(handle);
            p::Sniffed found = p::package_io().sniff(data);
            if (!found.readable) return uint8_t{0};
            if (found.package) return uint8_t{1};  // a package is never sealed
            return static_cast<uint8_t>(p::check_password(data, gs::text_of(password)) ? 1 : 0);
        });
    }
    // Opens the bound document without a password and compares the given one with its protection
    // manager. A failure to open it is an exception, not a 0.
    static uint8_t check_write_protection(Call& call, void* handle, const gs::StringArg* password) {
        return guarded(call, uint8_t{0}, [&] {
            auto protection = protection_of(*p::package_io().read(bound_data(handle), {}));
            // A null password, given as a null record or a negative length, matches nothing, and
            // neither does any password where no protection manager exists. An empty password has
            // length 0 and does go on to the comparison.
            if (!protection || !password || password->length < 0) return uint8_t{0};
            return static_cast<uint8_t>(p::write_protection_matches(*protection, gs::text_of(password)) ? 1 : 0);
        });
    }
    static void read_properties(Call& call, void* handle, Out* result) {
        // The whole document is parsed for each call, so the object returned is new each time.
        // Changes made to it reach the bound document only through update_properties.
        guarded(call, [&] { set_result(result, document_properties_of(*p::package_io().read(bound_data(handle), {}))); });
    }
    // Parses the bound bytes, swaps in the given properties, writes the document again and stores
    // the result in the information. The file or stream the information came from is not changed;
    // that takes one of the write methods.
    static void update_properties(Call& call, void* handle, const gs::VariantArg* properties) {
        guarded(call, [&] {
            auto info = gs::self(handle);
            p::Bytes data = bound_data(handle);
            auto presentation = p::package_io().read(data, {});
            ObjectPtr replacement;
            // Both a missing argument and one with a null value leave `replacement` empty, and the
            // test below turns either into the same ArgumentNullException.
            if (properties && properties->value) replacement = velmora::standin::deref(properties->value);
            if (!replacement)
                throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'documentProperties')"};
            // A clone is stored, so the presentation does not hold the very object the caller
            // keeps using.
            model::set(*presentation, field::DocumentProperties, replacement->clone());
            // The information stays bound to a document of the format it was.
            p::Sniffed found = p::package_io().sniff(data);
            // The new bytes are stored only after they were written in full: if writing throws,
            // the information keeps its old document. `found` describes the old bytes, so a
            // package is written again under the content type it had, and any other document goes
            // through write_document.
            info->set(prop::Data, found.package ? p::package_io().write_package(*presentation, found.content_type.c_str())
                                            : p::write_document(*presentation));
        });
    }
};

// Returns the token object the source itself holds, not a copy, so a change made through the
// pointer is seen by whoever else holds that token. It may be null.
std::shared_ptr<gs::GenObject> token_of(void* source) {
    return model::get(*gs::self(source), field::Token);
}

// The source and its token are two objects with a flag each. Code under way checks the token, so
// raising an interruption has to reach both.
struct Interruption {
    static void throw_if_requested(Call& call, void* handle) {
        guarded(call, [&] { p::throw_if_interrupted(*gs::self(handle)); });
    }
    static void interrupt(Call& call, void* handle) {
        guarded(call, [&] {
            auto source = gs::self(handle);
            // The source's own flag is what a reader of the source sees; by itself it does not
            // change the token.
            model::set(*source, field::IsInterruptionRequested, true);
            // A source without a token is accepted, and then only its own flag is raised. Nothing
            // in this method lowers either flag again.
            if (auto token = token_of(handle)) model::set(*token, field::IsInterruptionRequested, true);
        });
    }
};

// DateTime ticks of the stand-in's release, 2022-10-20 00:00 UTC (kind 1 in bits 62-63).
constexpr int64_t kReleaseTicks = 638018208000000000LL;
// A DateTime record packs the kind into the two bits above the 62 bits of ticks. Bit 62 is
// 4611686018427387904, larger than kReleaseTicks, so joining the two with | leaves the tick count
// unchanged.
constexpr int64_t kUtcKind = int64_t{1} << 62;

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Presentation {
// The constructors differ only in what they pass on: the final argument is true for a new
// presentation and false when there is something to load.
void* ctor_000_Presentation(Call& call) { return Presentations::ctor(call, nullptr, nullptr, nullptr, true); }
void* ctor_001_Presentation(Call& call, void* load_options) {
    return Presentations::ctor(call, nullptr, nullptr, load_options, true);
}
void* ctor_002_Presentation(Call& call, const gs::VariantArg* stream) {
    return Presentations::ctor(call, nullptr, stream, nullptr, false);
}
void* ctor_003_Presentation(Call& call, const gs::VariantArg* stream, void* load_options) {
    return Presentations::ctor(call, nullptr, stream, load_options, false);
}
void* ctor_004_Presentation(Call& call, const gs::StringArg* file) {
    // Stands for a null path. Presentations::ctor takes a null pointer as "read the stream", so
    // without this record a null file would be reported as a missing stream.
    static const gs::StringArg kNone{-1, 1, nullptr};
    return Presentations::ctor(call, file ? file : &kNone, nullptr, nullptr, false);
}
void* ctor_005_Presentation(Call& call, const gs::StringArg* file, void* load_options) {
    static const gs::StringArg kNone{-1, 1, nullptr};
    return Presentations::ctor(call, file ? file : &kNone, nullptr, load_options, false);
}
// A null slides argument asks for the whole presentation; the overloads that take slides pass
// theirs through instead.
void call_000_Save(Call& call, void* handle, const gs::StringArg* fname, int32_t format) {
    Presentations::save_fname(call, handle, fname, nullptr, format);
}
void call_001_Save(Call& call, void* handle, const gs::VariantArg* stream, int32_t format) {
    Presentations::save_stream_(call, handle, stream, nullptr, format);
}
void call_002_Save(Call& call, void* handle, const gs::StringArg* fname, int32_t format, const gs::VariantArg* options) {
    Presentations::save_fname(call, handle, fname, nullptr, format, options);
}
void call_003_Save(Call& call, void* handle, const gs::VariantArg* stream, int32_t format, const gs::VariantArg* options) {
    Presentations::save_stream_(call, handle, stream, nullptr, format, options);
}
void call_004_Save(Call& call, void* handle, const gs::VariantArg* options) {
    Presentations::save_xaml(call, handle, options);
}
// The parameter named dudeze is the selection of slides and is passed on as such.
void call_005_Save(Call& call, void* handle, const gs::StringArg* fname, const gs::VariantArg* dudeze, int32_t format) {
    Presentations::save_fname(call, handle, fname, dudeze, format);
}
void call_006_Save(Call& call, void* handle, const gs::StringArg* fname, const gs::VariantArg* dudeze, int32_t format, const gs::VariantArg* options) {
    Presentations::save_fname(call, handle, fname, dudeze, format, options);
}
void call_007_Save(Call& call, void* handle, const gs::VariantArg* stream, const gs::VariantArg* dudeze, int32_t format) {
    Presentations::save_stream_(call, handle, stream, dudeze, format);
}
void call_008_Save(Call& call, void* handle, const gs::VariantArg* stream, const gs::VariantArg* dudeze, int32_t format, const gs::VariantArg* options) {
    Presentations::save_stream_(call, handle, stream, dudeze, format, options);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Presentation

// The document a component belongs to; a presentation is its own.
namespace velmora::standin::delegates::Velmora::Dudeze::IPresentationComponent {
void get_Presentation(Call& call, void* handle, Out* result) {
    guarded(call, [&] {
        // A presentation has no owner to look up, so it answers with its own handle; every other
        // component is traced to the presentation that owns it.
        if (velmora::standin::deref(handle)->type_name() == p::kPresentationType)
            gs::same_interface(handle, result);
        else
            velmora::standin::slides::owning_presentation(call, handle, result);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IPresentationComponent

namespace velmora::standin::delegates::Velmora::Dudeze::IPresentation {
// The overload numbers differ between the interface and the class: call_004_Save takes a path and
// slides here, but only options in Presentation, where the matching body is call_005_Save. Compare
// the parameter lists, not the numbers, when changing one of a pair.
void call_004_Save(Call& call, void* handle, const gs::StringArg* fname, const gs::VariantArg* dudeze, int32_t format) {
    Presentations::save_fname(call, handle, fname, dudeze, format);
}
void call_005_Save(Call& call, void* handle, const gs::StringArg* fname, const gs::VariantArg* dudeze, int32_t format, const gs::VariantArg* options) {
    Presentations::save_fname(call, handle, fname, dudeze, format, options);
}
void call_006_Save(Call& call, void* handle, const gs::VariantArg* stream, const gs::VariantArg* dudeze, int32_t format) {
    Presentations::save_stream_(call, handle, stream, dudeze, format);
}
void call_007_Save(Call& call, void* handle, const gs::VariantArg* stream, const gs::VariantArg* dudeze, int32_t format, const gs::VariantArg* options) {
    Presentations::save_stream_(call, handle, stream, dudeze, format, options);
}
// Pairs with call_004_Save of the class, which has the same single options argument.
void call_008_Save(Call& call, void* handle, const gs::VariantArg* options) {
    Presentations::save_xaml(call, handle, options);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IPresentation

// The factory's delegates as one block of text, to be expanded inside a namespace. Each overload
// fills the arguments it lacks with nullptr. The text overload for files replaces a null path with
// a record, since Factory::text, like the constructor, takes null to mean the stream. Every line
// but the last needs its backslash, and a // comment in the body would swallow the lines after it.
#define VELMORA_FACTORY_DELEGATES                                                                                       \
    void call_000_CreatePresentation(Call& call, void* handle, Out* result) {                                           \
        Factory::create(call, handle, nullptr, result);                                                                 \
    }                                                                                                                   \
    void call_001_CreatePresentation(Call& call, void* handle, const gs::VariantArg* options, Out* result) {            \
        Factory::create(call, handle, options, result);                                                                 \
    }                                                                                                                   \
    void call_000_GetPresentationInfo(Call& call, void* handle, const gs::StringArg* file, Out* result) {               \
        Factory::info_file(call, handle, file, result);                                                                 \
    }                                                                                                                   \
    void call_001_GetPresentationInfo(Call& call, void* handle, const gs::VariantArg* stream, Out* result) {            \
        Factory::info_stream(call, handle, stream, result);                                                             \
    }                                                                                                                   \
    void call_000_ReadPresentation(Call& call, void* handle, const gs::BytesArg* data, Out* result) {                   \
        Factory::read_bytes(call, handle, data, nullptr, result);                                                       \
    }                                                                                                                   \
    void call_001_ReadPresentation(Call& call, void* handle, const gs::BytesArg* data, const gs::VariantArg* options,   \
                                   Out* result) {                                                                       \
        Factory::read_bytes(call, handle, data, options, result);                                                       \
    }                                                                                                                   \
    void call_002_ReadPresentation(Call& call, void* handle, const gs::VariantArg* stream, Out* result) {               \
        Factory::read_stream(call, handle, stream, nullptr, result);                                                    \
    }                                                                                                                   \
    void call_003_ReadPresentation(Call& call, void* handle, const gs::VariantArg* stream,                              \
                                   const gs::VariantArg* options, Out* result) {                                        \
        Factory::read_stream(call, handle, stream, options, result);                                                    \
    }                                                                                                                   \
    void call_004_ReadPresentation(Call& call, void* handle, const gs::StringArg* file, Out* result) {                  \
        Factory::read_file(call, handle, file, nullptr, result);                                                        \
    }                                                                                                                   \
    void call_005_ReadPresentation(Call& call, void* handle, const gs::StringArg* file, const gs::VariantArg* options,  \
                                   Out* result) {                                                                       \
        Factory::read_file(call, handle, file, options, result);                                                        \
    }                                                                                                                   \
    void call_000_GetPresentationText(Call& call, void* handle, const gs::StringArg* file, int32_t mode, Out* result) { \
        static const gs::StringArg kNone{-1, 1, nullptr};                                                               \
        Factory::text(call, handle, file ? file : &kNone, nullptr, nullptr, mode, result);                                  \
    }                                                                                                                   \
    void call_001_GetPresentationText(Call& call, void* handle, const gs::VariantArg* stream, int32_t mode, Out* result) { \
        Factory::text(call, handle, nullptr, stream, nullptr, mode, result);                                                  \
    }                                                                                                                   \
    void call_002_GetPresentationText(Call& call, void* handle, const gs::VariantArg* stream, int32_t mode,            \
                                      const gs::VariantArg* options, Out* result) {                                     \
        Factory::text(call, handle, nullptr, stream, options, mode, result);                                                  \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::PresentationFactory {
// Expanded inside the namespace so that the functions get the qualified names of this type; the
// bodies find Factory and the aliases in the enclosing global scope.
VELMORA_FACTORY_DELEGATES
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PresentationFactory

// The delegates of the presentation information, kept as a macro in the same way. They add no
// logic: conversion, checks and exceptions all belong to Info, and the two overloads for writing
// differ only in the target they name.
#define VELMORA_INFO_DELEGATES                                                                                          \
    void call_000_WriteBindedPresentation(Call& call, void* handle, const gs::VariantArg* stream) {                     \
        Info::write_stream(call, handle, stream);                                                                       \
    }                                                                                                                   \
    void call_001_WriteBindedPresentation(Call& call, void* handle, const gs::StringArg* file) {                        \
        Info::write_file_(call, handle, file);                                                                          \
    }                                                                                                                   \
    uint8_t call_000_CheckPassword(Call& call, void* handle, const gs::StringArg* password) {                           \
        return Info::check_password(call, handle, password);                                                            \
    }                                                                                                                   \
    uint8_t call_000_CheckWriteProtection(Call& call, void* handle, const gs::StringArg* password) {                    \
        return Info::check_write_protection(call, handle, password);                                                    \
    }                                                                                                                   \
    void call_000_ReadDocumentProperties(Call& call, void* handle, Out* result) {                                       \
        Info::read_properties(call, handle, result);                                                                    \
    }                                                                                                                   \
    void call_000_UpdateDocumentProperties(Call& call, void* handle, const gs::VariantArg* document_properties) {       \
        Info::update_properties(call, handle, document_properties);                                                     \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::PresentationInfo {
VELMORA_INFO_DELEGATES
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PresentationInfo

namespace velmora::standin::delegates::Velmora::Dudeze::BuildVersionInfo {
// The version is spelled out separately in AssemblyVersion, FileVersion, ProductMajor and
// ProductMinor. Nothing derives one from another, so a change of version has to be made in all
// four, and in kReleaseTicks for the date.
PyObject* getsa_AssemblyVersion(Call& call) { return gs::make_str(call, u"22.10.0.0"); }
PyObject* getsa_FileVersion(Call& call) { return gs::make_str(call, u"22.10"); }
PyObject* getsa_Product(Call& call) { return gs::make_str(call, u"Velmora Dudeze stand-in"); }
int32_t getsa_ProductMajor(Call&) { return 22; }
int32_t getsa_ProductMinor(Call&) { return 10; }
// Ticks and kind are joined into one value, so the date arrives marked as UTC and not as a time of
// unspecified kind.
void getsa_ReleaseDate(Call&, void* result) { gs::datetime_record(result, kReleaseTicks | kUtcKind); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::BuildVersionInfo

namespace velmora::standin::delegates::Velmora::Dudeze::InterruptionToken {
void call_000_ThrowIfInterruptionRequested(Call& call, void* handle) { Interruption::throw_if_requested(call, handle); }
// Answers with the stock object registered under the name None, not with a token made for a
// particular source.
void* getsa_None(Call&) { return gs::stock_object("None", "Velmora.Dudeze.InterruptionToken"); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::InterruptionToken

namespace velmora::standin::delegates::Velmora::Dudeze::InterruptionTokenSource {
void* ctor_000_InterruptionTokenSource(Call&) {
    auto source = std::make_shared<gs::GenObject>("Velmora.Dudeze.InterruptionTokenSource");
    // The token is made together with its source because interrupt passes over a source that has
    // none. It stays the same object afterwards, so a token handed out before the interruption
    // sees the flag when it is raised.
    model::set(*source, field::Token, ObjectPtr(std::make_shared<gs::GenObject>("Velmora.Dudeze.InterruptionToken")));
    model::set(*source, field::IsInterruptionRequested, false);
    return handle_of(source);
}
void call_000_Interrupt(Call& call, void* handle) { Interruption::interrupt(call, handle); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::InterruptionTokenSource
