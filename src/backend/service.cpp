/*
 * Answers the backend's calls. A request's method and path pick a call kind and a handler, the
 * body is measured against that kind's bound, an injected fault may take the handler's place, and
 * otherwise the handler runs and builds the Response. Handlers that need a session check the form
 * of their input first, then the session, and only then use the store. Most run with the store's
 * mutex already held; sign-up and log-in take it themselves for short stretches. An exception
 * thrown on the way becomes a 500 answer.
 */
#include "backend/service.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <variant>

#include "backend/addresses.h"
#include "backend/asset_pack.h"
#include "backend/log_in_limit.h"
#include "backend/names.h"
#include "backend/password.h"
#include "backend/store.h"
#include "backend/window_counts.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"

namespace backend {

using json = nlohmann::ordered_json;

namespace {

// Codes without a case of their own, BadRequest among them, become 400. A wrong method has no code
// either, so route sets 405 by hand.
int status_of(ErrorCode code) {
    switch (code) {
        case ErrorCode::NameTaken: return 409;
        case ErrorCode::BadCredentials:
        case ErrorCode::NotSignedIn: return 401;
        case ErrorCode::NotFound: return 404;
        case ErrorCode::Refused: return 403;
        case ErrorCode::TooLarge: return 413;
        case ErrorCode::TooManyAttempts: return 429;
        case ErrorCode::Unavailable: return 503;
        case ErrorCode::Server: return 500;
        default: return 400;
    }
}

// The code goes into the body by name as well as into the status, because one status can stand for
// several codes: 401 is both BadCredentials and NotSignedIn.
Response error(ErrorCode code, std::string message) {
    Response r;
    r.status = status_of(code);
    r.body = json{{"code", base::enum_name(code)}, {"message", std::move(message)}}.dump();
    return r;
}

Response ok_json(const json& body) {
    Response r;
    r.body = body.dump();
    return r;
}

Response ok_bytes(std::string bytes) {
    Response r;
    r.content_type = "application/octet-stream";
    r.body = std::move(bytes);
    return r;
}

// The answer shares ownership of the source, so the open file behind it lasts until the last
// holder lets go.
Response ok_source(std::shared_ptr<BodySource> source) {
    Response r;
    r.content_type = "application/octet-stream";
    r.source = std::move(source);
    return r;
}

// A stored file sent piece by piece as its reader takes it.
class StoredFile : public BodySource {
public:
    explicit StoredFile(std::unique_ptr<Store::FileReader> reader) : reader_(std::move(reader)) {}
    std::size_t size() const override { return reader_->size(); }
    bool read(std::size_t offset, std::size_t n, std::string& out) override { return reader_->read(offset, n, out); }

private:
    std::unique_ptr<Store::FileReader> reader_;
};

// A file on disk, held open from the start of its answer: one replaced meanwhile is still sent as it was.
class OpenFile : public BodySource {
public:
    static std::shared_ptr<OpenFile> open(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // The size comes from the open descriptor, not from the path, so size and bytes belong to
        // the same file even when the path is replaced in between. Directories and other special
        // files are turned down, and the descriptor is closed here because no OpenFile exists yet
        // to do it.
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            if (fd >= 0) ::close(fd);
            return nullptr;
        }
        // The constructor is private, which std::make_shared could not reach, hence the plain new.
        return std::shared_ptr<OpenFile>(new OpenFile(fd, static_cast<std::size_t>(st.st_size)));
    }
    ~OpenFile() override { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    std::size_t size() const override { return size_; }
    // Appends to `out` and keeps what it already holds. In a file of 100 bytes, 40 asked for at
    // offset 80 are cut to 20 and succeed, offset 100 succeeds with nothing added, and offset 101
    // fails.
    bool read(std::size_t offset, std::size_t n, std::string& out) override {
        if (offset > size_) return false;
        n = std::min(n, size_ - offset);
        const std::size_t at = out.size();
        out.resize(at + n);
        std::size_t got = 0;
        while (got < n) {
            // pread takes its own offset and leaves the descriptor's position alone, so reads of
            // one source do not depend on their order.
            const ssize_t r = ::pread(fd_, out.data() + at + got, n - got, static_cast<off_t>(offset + got));
            if (r < 0 && errno == EINTR) continue;
            // Zero means the file ended early, as when it was shortened after opening; that and
            // real errors end the loop with a partial result.
            if (r <= 0) break;
            got += static_cast<std::size_t>(r);
        }
        // Drops the unfilled tail, so `out` gains only bytes that were read, even when the answer
        // is false.
        out.resize(at + got);
        return got == n;
    }

private:
    OpenFile(int fd, std::size_t size) : fd_(fd), size_(size) {}
    int fd_;
    std::size_t size_;
};

// Whether JSON text nests no deeper than `most`; looked at before parsing, since the parser builds a tree as deep as
// the text before it can refuse it. Text that is not JSON is left to the parser.
bool nests_within(std::string_view text, int most) {
    // With `most` at 2, [[1]] passes and [[[1]]] stops at its third bracket. Brackets inside
    // strings do not count, which is why strings and their escapes are followed.
    int depth = 0;
    bool in_string = false, escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > most) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// A JSON object body, or nothing when it is not one.
std::optional<json> object_body(const Request& request) {
    if (!nests_within(request.body, Service::MAX_JSON_DEPTH)) return std::nullopt;
    // The last argument turns exceptions off: bad JSON comes back as a discarded value and leads
    // to a 400, where a throw would end as a 500 in `handle`.
    json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    return body;
}

std::optional<std::string> text_member(const json& body, const char* name) {
    auto it = body.find(name);
    // A missing member and one of another type both give nothing; an empty text is still a value,
    // and callers that mind must check for it.
    if (it == body.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::string two(int v) {
    // Expects 0 to 99: 7 gives "07" and 12 stays "12".
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string in_minutes(std::int64_t seconds) {
    // Rounds up, so nobody is told to come back too early: 61 seconds give 120 / 60 = 2 minutes,
    // and 1 second gives 1.
    return std::to_string((seconds + 59) / 60) + " minutes";
}

// The caller as the limits count it: the address the proxy names for a call that came through it, and an IPv6
// address by its first 64 bits, which one household or one host holds whole.
std::string caller_of(const Request& request, const std::string& proxy) {
    std::string address = request.peer;
    in_addr v4{};
    in6_addr v6{};
    const auto is_address = [&](const std::string& text) {
        return ::inet_pton(AF_INET, text.c_str(), &v4) == 1 || ::inet_pton(AF_INET6, text.c_str(), &v6) == 1;
    };
    // The forwarded text counts only when the peer is the configured proxy and the text parses as
    // an IPv4 or IPv6 address. Otherwise the peer itself is counted, so a direct caller cannot
    // pick the address it is counted under.
    if (!proxy.empty() && address == proxy && is_address(request.forwarded)) address = request.forwarded;
    return counted_address(address);
}

}  // namespace

// The state and handlers behind Service. It keeps references to the options, the clock and the
// store's mutex that it is given, so these must stay alive and in place for as long as it exists.
struct Service::Impl {
    Impl(const ServiceOptions& o, ServerClock& c, std::mutex& m)
        : options(o),
          clock(c),
          store_mutex(m),
          store(base::files::join(o.folder, "store.sqlite3")),
          pack(o.pack_folder),
          dummy_hash(secrets::hash_password("-", o.password_iterations)),
          log_in_limit({.per_account = o.failed_log_ins_per_account,
                        .per_address = o.failed_log_ins_per_address,
                        .window_seconds = o.failed_log_in_window_seconds}),
          sign_ups(o.sign_up_window_seconds, 100'000) {}

    const ServiceOptions& options;
    ServerClock& clock;
    // Held by `handle` around every call that uses the store but log-in and sign-up, which take it only around
    // their store work.
    std::mutex& store_mutex;
    Store store;
    AssetPack pack;
    // Made with the same iteration setting as new accounts' hashes, so a check against it takes as
    // long as one against theirs. Made once, because hashing is slow by design.
    const std::string dummy_hash;
    LogInLimit log_in_limit;
    // Guards `sign_ups` alone. sign_up may take it while holding the store's mutex but never the
    // other way round; taking the store's mutex under this one could deadlock.
    std::mutex sign_ups_mutex;
    WindowCounts sign_ups;  // new accounts per caller

    using Handler = std::function<Response()>;

    // Real time, not the settable clock: moving the game's clock must not end sessions.
    static std::int64_t wall_now() { return static_cast<std::int64_t>(std::time(nullptr)); }

    std::optional<std::int64_t> session_user(const Request& request) {
        // Tokens from new_token have 64 characters; longer texts than 256 are dropped before any
        // hashing. The lookup goes by digest, the form open_session stores.
        if (request.token.empty() || request.token.size() > 256) return std::nullopt;
        return store.session_user(secrets::sha256_hex(request.token), wall_now());
    }

    // A refusal when `incoming` more bytes would take the store past its bound; the store's lock is held.
    std::optional<Response> store_full(std::size_t incoming) {
        // Reaching the bound exactly is allowed: with 900 of 1000 bytes used, 100 more pass and
        // 101 are refused.
        if (store.used_bytes() + static_cast<std::int64_t>(incoming) <= options.max_store_bytes) {
            told_full = false;
            return std::nullopt;
        }
        // std::exchange returns the old flag, so the warning is logged once per full spell; the
        // next check that fits clears the flag and arms it again.
        if (!std::exchange(told_full, true))
            base::log::warningf(
                "backend: the store holds its most ({} bytes); new accounts, files and records are "
                "refused until some are deleted",
                options.max_store_bytes);
        return error(ErrorCode::Refused, "the server is full and takes no new accounts, files or records for now");
    }
    // A plain bool is enough, since store_full runs under the store's lock.
    bool told_full = false;

    Response date_get() {
        const double now = clock.now();
        auto secs = static_cast<std::time_t>(now);
        // The cast cuts toward zero, so times before 1970 need one step down to keep the fraction
        // positive: -1.25 becomes -1, then -2, which leaves 750 milliseconds.
        if (static_cast<double>(secs) > now) --secs;
        int millis = static_cast<int>((now - static_cast<double>(secs)) * 1000.0);
        // A tiny negative time rounds to a fraction of exactly 1 and so to 1000. Four digits would
        // also make `3 - ms.size()` below wrap around.
        if (millis > 999) millis = 999;
        std::tm tm{};
        localtime_r(&secs, &tm);
        long offset = tm.tm_gmtoff / 60;
        char sign = offset < 0 ? '-' : '+';
        // The sign is taken off before the split, so both parts are positive: -210 minutes are
        // written "-03:30".
        if (offset < 0) offset = -offset;
        std::string ms = std::to_string(millis);
        ms.insert(0, 3 - ms.size(), '0');
        const std::string day = std::to_string(tm.tm_year + 1900) + "-" + two(tm.tm_mon + 1) + "-" + two(tm.tm_mday);
        const std::string time = two(tm.tm_hour) + ":" + two(tm.tm_min) + ":" + two(tm.tm_sec);
        std::string date = day + "T" + time + "." + ms + sign + two(static_cast<int>(offset / 60)) + ":" +
                           two(static_cast<int>(offset % 60));
        std::string formatted = base::replace_all(day, "-", "/") + " " + time;
        return ok_json(json{{"date", date}, {"formatted", formatted}});
    }

    Response fetch_file(const Request& request, const std::string& name) {
        // The start-up file is served without a session and from the service's folder. `handle`
        // runs this case without the store's lock, so nothing in this branch may use the store.
        if (name == START_FILE) {
            auto bytes = base::files::read(base::files::join(options.folder, START_FILE));
            if (!bytes) return error(ErrorCode::NotFound, "the start-up file is missing");
            return ok_bytes(std::move(*bytes));
        }
        if (!names::valid_file_name(name)) return error(ErrorCode::Refused, "file name refused");
        auto user = session_user(request);
        if (!user) return error(ErrorCode::NotSignedIn, "not signed in");
        // A caller that takes pieces gets a reader, so the whole file need not sit in memory;
        // other callers get all the bytes at once.
        if (request.pieces_welcome) {
            auto reader = store.open_file(*user, name);
            if (!reader) return error(ErrorCode::NotFound, "no such file");
            return ok_source(std::make_shared<StoredFile>(std::move(reader)));
        }
        auto bytes = store.get_file(*user, name);
        if (!bytes) return error(ErrorCode::NotFound, "no such file");
        return ok_bytes(std::move(*bytes));
    }

    Response upload_file(const Request& request, const std::string& name) {
        // The start-up file is shared by all callers, so no account may write under its name.
        if (name == START_FILE || !names::valid_file_name(name)) return error(ErrorCode::Refused, "file name refused");
        auto user = session_user(request);
        if (!user) return error(ErrorCode::NotSignedIn, "not signed in");
        // Replacing a file adds none, so an account at its limit may still overwrite: at 50 of 50,
        // a name it already holds passes and a new one is refused.
        if (store.file_count(*user) >= options.max_files && !store.has_file(*user, name))
            return error(ErrorCode::Refused, "this account holds " + std::to_string(options.max_files) +
                                                 " files, the most it may; delete one first");
        // The whole body counts as incoming, with nothing taken off for a file it replaces.
        if (auto full = store_full(request.body.size())) return *full;
        store.put_file(*user, name, request.body);
        return ok_json(json::object());
    }

    Response delete_file(const Request& request, const std::string& name) {
        if (name == START_FILE || !names::valid_file_name(name)) return error(ErrorCode::Refused, "file name refused");
        auto user = session_user(request);
        if (!user) return error(ErrorCode::NotSignedIn, "not signed in");
        if (!store.delete_file(*user, name)) return error(ErrorCode::NotFound, "no such file");
        return ok_json(json::object());
    }

    // The caller holds the store's lock. Only the token's digest is stored, so the plain token
    // exists in this answer alone and cannot be looked up again later.
    Response open_session(std::int64_t user, const std::string& name) {
        std::string token = secrets::new_token();
        // Widened before multiplying: from 24,856 days on, the seconds no longer fit in 32 bits.
        std::int64_t expires = wall_now() + static_cast<std::int64_t>(options.session_days) * 86'400;
        store.add_session(secrets::sha256_hex(token), user, expires, options.max_sessions);
        return ok_json(json{{"name", name}, {"token", token}, {"expires", expires}});
    }

    struct Credentials {
        std::string name;
        std::string password;
    };
    // Checks only that both texts are there. Their content is left to the callers, which differ:
    // sign_up refuses a malformed name with a 400, while log_in treats it like an unknown one.
    std::optional<Credentials> credentials(const Request& request) {
        auto body = object_body(request);
        if (!body) return std::nullopt;
        auto name = text_member(*body, "name");
        auto password = text_member(*body, "password");
        if (!name || !password) return std::nullopt;
        return Credentials{*name, *password};
    }

    // Sign-up and log-in run outside the store's lock: they take it only to read or write the store, never while
    // a password is hashed.
    Response sign_up(const Request& request) {
        auto c = credentials(request);
        if (!c) return error(ErrorCode::BadRequest, "name and password expected");
        if (!names::valid_user_name(c->name)) return error(ErrorCode::BadRequest, "user name refused");
        if (c->password.empty() || c->password.size() > 256)
            return error(ErrorCode::BadRequest, "password must be 1 to 256 bytes");
        // A call made in-process (the game's own embedded backend) has no address and is not counted.
        const std::string caller = caller_of(request, options.proxy_address);
        if (!caller.empty()) {
            // Looking and adding happen under one lock, so sign-ups side by side cannot all take
            // the last free place. The place is taken before the account exists and given back by
            // `not_made`.
            std::lock_guard lock(sign_ups_mutex);
            const std::int64_t now = wall_now();
            if (const std::int64_t wait = sign_ups.wait(caller, options.sign_ups_per_address, now); wait > 0)
                return error(ErrorCode::TooManyAttempts,
                             "too many new accounts from this address; try again in " + in_minutes(wait));
            sign_ups.add(caller, now);
        }
        // Only a sign-up that would make an account counts.
        const auto not_made = [&](Response refusal) {
            std::lock_guard lock(sign_ups_mutex);
            sign_ups.take_back(caller);
            return refusal;
        };
        {
            // This first look answers a taken name or a full store before the slow hash is paid
            // for.
            std::lock_guard lock(store_mutex);
            if (store.find_user(c->name)) return not_made(error(ErrorCode::NameTaken, "user name taken"));
            // An account is made only while its first save still fits.
            if (auto full = store_full(options.max_file_bytes)) return not_made(*full);
        }
        const std::string hash = secrets::hash_password(c->password, options.password_iterations);
        std::lock_guard lock(store_mutex);
        // Another sign-up may have taken the name while the hash was being made, so the answer of
        // create_user decides, not the earlier look.
        auto id = store.create_user(c->name, hash);
        if (!id) return not_made(error(ErrorCode::NameTaken, "user name taken"));
        return open_session(*id, c->name);
    }

    Response log_in(const Request& request) {
        auto c = credentials(request);
        if (!c) return error(ErrorCode::BadRequest, "name and password expected");
        const std::int64_t now = wall_now();
        // A name no account can have is not counted as a name, so made-up texts do not fill that
        // table. The caller's address is still counted, and the answer is that for a wrong
        // password.
        const std::string counted = names::valid_user_name(c->name) ? c->name : std::string();
        const std::string caller = caller_of(request, options.proxy_address);
        if (const std::int64_t wait = log_in_limit.begin(counted, caller, now); wait > 0)
            return error(ErrorCode::TooManyAttempts, "too many failed log-ins; try again in " + in_minutes(wait));
        std::optional<Store::Account> account;
        {
            // The block frees the lock before the slow password check; `account` carries the
            // result out of it.
            std::lock_guard lock(store_mutex);
            store.drop_expired_sessions(now);
            if (!counted.empty()) account = store.find_user(c->name);
        }
        // An unknown name costs as much as a real check, so timing does not tell which names exist.
        const bool right = secrets::verify_password(c->password, account ? account->password_hash : dummy_hash);
        // One answer for both cases, so it does not tell which was wrong. `account` is tested as
        // well because the password "-" matches dummy_hash without there being any account.
        if (!account || !right) return error(ErrorCode::BadCredentials, "wrong user name or password");
        // Reached only with the right password. The return above leaves the attempt standing as
        // the failure that `begin` counted.
        log_in_limit.succeeded(counted, caller);
        std::lock_guard lock(store_mutex);
        return open_session(account->id, c->name);
    }

    Response query(const Request& request) {
        auto body = object_body(request);
        if (!body) return error(ErrorCode::BadRequest, "query expected");
        auto cls = text_member(*body, "class");
        auto field = text_member(*body, "field");
        auto value = text_member(*body, "value");
        auto order = text_member(*body, "order_by").value_or("");
        auto desc = body->find("descending");
        // Only a JSON true turns the order round; the text "true" or the number 1 is taken as
        // false, without an error.
        bool descending = desc != body->end() && desc->is_boolean() && desc->get<bool>();
        // Class, field and order names must be identifiers before they go to the store, while the
        // value may be any text. An empty order is let through and means that none was asked for.
        if (!cls || !field || !value || !names::valid_identifier(*cls) || !names::valid_identifier(*field) ||
            (!order.empty() && !names::valid_identifier(order)))
            return error(ErrorCode::BadRequest, "class, field and value expected");
        auto user = session_user(request);
        if (!user) return error(ErrorCode::NotSignedIn, "not signed in");
        // Starting from an explicit array makes a query without matches answer [] where a default
        // json value would give null; the same goes for {} with a record's fields.
        json list = json::array();
        for (const auto& rec : store.query(*user, *cls, *field, *value, order, descending)) {
            json fields = json::object();
            for (const auto& [k, v] : rec.fields) fields[k] = v;
            list.push_back(json{{"id", rec.id}, {"class", rec.class_name}, {"fields", fields}});
        }
        return ok_json(json{{"records", list}});
    }

    Response save_record(const Request& request) {
        auto body = object_body(request);
        if (!body) return error(ErrorCode::BadRequest, "record expected");
        auto cls = text_member(*body, "class");
        auto fields_it = body->find("fields");
        if (!cls || !names::valid_identifier(*cls) || fields_it == body->end() || !fields_it->is_object() ||
            fields_it->size() > 64)
            return error(ErrorCode::BadRequest, "class and up to 64 text fields expected");
        Fields fields;
        // The fields are all checked before anything is stored, so a bad one in the middle leaves
        // no partial record behind.
        for (const auto& [k, v] : fields_it->items()) {
            if (!names::valid_identifier(k) || !v.is_string())
                return error(ErrorCode::BadRequest, "field names are identifiers and values are texts");
            fields[k] = v.get<std::string>();
        }
        auto user = session_user(request);
        if (!user) return error(ErrorCode::NotSignedIn, "not signed in");
        // Saving here adds a record and never replaces one, so the limit itself already refuses:
        // with a limit of 500, a save at 499 passes and one at 500 does not.
        if (store.record_count(*user) >= options.max_records)
            return error(ErrorCode::Refused, "this account holds " + std::to_string(options.max_records) +
                                                 " records, the most it may; delete one first");
        if (auto full = store_full(request.body.size())) return *full;
        // The id goes out as text, the form in which delete_record reads it back from the path.
        return ok_json(json{{"id", std::to_string(store.add_record(*user, *cls, fields))}});
    }

    Response delete_record(const Request& request, const std::string& id_text) {
        std::int64_t id = 0;
        // Eighteen digits make at most 999,999,999,999,999,999, which fits in 64 bits, so the loop
        // below cannot overflow. Text that is no number gets the same answer as a missing record.
        if (id_text.empty() || id_text.size() > 18) return error(ErrorCode::NotFound, "no such record");
        for (char c : id_text) {
            if (c < '0' || c > '9') return error(ErrorCode::NotFound, "no such record");
            // "407" builds up as 4, 40, 407; leading zeros change nothing, so "007" is record 7.
            id = id * 10 + (c - '0');
        }
        auto user = session_user(request);
        if (!user) return error(ErrorCode::NotSignedIn, "not signed in");
        // Another account's record is as absent as a deleted one.
        if (!store.delete_record(*user, id)) return error(ErrorCode::NotFound, "no such record");
        return ok_json(json::object());
    }

    Response catalogue() {
        // Unlike `asset`, this runs under the store's lock, as `handle` does not exempt its kind;
        // two catalogue calls therefore never overlap.
        if (!pack.present()) return error(ErrorCode::NotFound, "no asset pack");
        json list = json::array();
        for (const auto& e : pack.catalogue())
            list.push_back(json{{"address", e.address}, {"size", e.size}, {"sha256", e.sha256}});
        return ok_json(json{{"entries", list}});
    }

    Response asset(const Request& request, const std::string& address) {
        // No session is asked for. The address is checked before the pack makes a path of it, so
        // "a/../b" never gets that far.
        if (!names::valid_asset_address(address)) return error(ErrorCode::Refused, "address refused");
        if (request.pieces_welcome) {
            auto path = pack.path_of(address);
            auto file = path ? OpenFile::open(*path) : nullptr;
            // One answer covers an address the pack has no path for and a file that cannot be
            // opened.
            if (!file) return error(ErrorCode::NotFound, "no such asset");
            return ok_source(std::move(file));
        }
        auto bytes = pack.read(address);
        if (!bytes) return error(ErrorCode::NotFound, "no such asset");
        return ok_bytes(std::move(*bytes));
    }

    // The call's kind and its handler, or an error response for a path that names no call.
    std::variant<std::pair<CallKind, Handler>, Response> route(const Request& r) {
        // Reads only the method and the path, and builds the handler without running it, so
        // callers can also ask with a bare request. Handlers keep `r` by reference and must run
        // while the request lives; the tails of the path are copied into them.
        const std::string& path = r.path;
        auto tail = [&](std::string_view prefix) { return path.substr(prefix.size()); };
        const auto wrong_method = [](std::vector<Method> allow) {
            // `error` gives this code a 400, so the status is replaced and the methods that would
            // work are listed.
            Response refusal = error(ErrorCode::BadRequest, "method not allowed");
            refusal.status = 405;
            refusal.allow = std::move(allow);
            return refusal;
        };
        if (base::starts_with(path, "/script/")) {
            if (r.method != Method::Get) return wrong_method({Method::Get});
            if (tail("/script/") != "Date_get.js") return error(ErrorCode::NotFound, "no such script");
            return std::pair{CallKind::Time, Handler([this] { return date_get(); })};
        }
        if (base::starts_with(path, "/files/")) {
            // The rest may be empty or hold more slashes; the handlers' name check refuses both.
            std::string name = tail("/files/");
            switch (r.method) {
                case Method::Get:
                    // The start-up file has a kind of its own because `handle` decides by kind
                    // whether to take the store's lock.
                    return std::pair{name == START_FILE ? CallKind::StartFile : CallKind::FetchFile,
                                     Handler([this, &r, name] { return fetch_file(r, name); })};
                case Method::Put:
                    return std::pair{CallKind::UploadFile, Handler([this, &r, name] { return upload_file(r, name); })};
                case Method::Delete:
                    return std::pair{CallKind::DeleteFile, Handler([this, &r, name] { return delete_file(r, name); })};
                default: return wrong_method({Method::Get, Method::Put, Method::Delete});
            }
        }
        if (path == "/users") {
            if (r.method != Method::Post) return wrong_method({Method::Post});
            return std::pair{CallKind::SignUp, Handler([this, &r] { return sign_up(r); })};
        }
        if (path == "/sessions") {
            if (r.method != Method::Post) return wrong_method({Method::Post});
            return std::pair{CallKind::LogIn, Handler([this, &r] { return log_in(r); })};
        }
        // Must come before the "/records/" prefix below, which would take "query" for a record's
        // id.
        if (path == "/records/query") {
            if (r.method != Method::Post) return wrong_method({Method::Post});
            return std::pair{CallKind::Query, Handler([this, &r] { return query(r); })};
        }
        if (path == "/records") {
            if (r.method != Method::Post) return wrong_method({Method::Post});
            return std::pair{CallKind::SaveRecord, Handler([this, &r] { return save_record(r); })};
        }
        if (base::starts_with(path, "/records/")) {
            if (r.method != Method::Delete) return wrong_method({Method::Delete});
            std::string id = tail("/records/");
            return std::pair{CallKind::DeleteRecord, Handler([this, &r, id] { return delete_record(r, id); })};
        }
        if (path == "/pack") {
            if (r.method != Method::Get) return wrong_method({Method::Get});
            return std::pair{CallKind::Catalogue, Handler([this] { return catalogue(); })};
        }
        if (base::starts_with(path, "/pack/")) {
            if (r.method != Method::Get) return wrong_method({Method::Get});
            std::string address = tail("/pack/");
            return std::pair{CallKind::Asset, Handler([this, &r, address] { return asset(r, address); })};
        }
        return error(ErrorCode::NotFound, "no such call");
    }

    // The most a call's body may hold.
    std::size_t body_bound(CallKind kind) const {
        switch (kind) {
            case CallKind::SignUp:
            case CallKind::LogIn: return MAX_CREDENTIALS_BYTES;
            case CallKind::Query: return MAX_QUERY_BYTES;
            case CallKind::SaveRecord: return MAX_RECORD_BYTES;
            case CallKind::UploadFile: return options.max_file_bytes;
            // The other kinds take no body, so a single byte is already too large for them.
            default: return 0;
        }
    }

    // Needs only a size, so it serves both `handle`, which has the body, and refusal_at_head,
    // which is given just a count. A body of exactly the bound passes.
    std::optional<Response> too_large(CallKind kind, std::size_t body_bytes) const {
        const std::size_t bound = body_bound(kind);
        if (body_bytes <= bound) return std::nullopt;
        const char* what = kind == CallKind::UploadFile ? "file" : "request";
        return error(ErrorCode::TooLarge,
                     std::string(what) + " too large (at most " + std::to_string(bound) + " bytes)");
    }
};

Service::Service(ServiceOptions options) : options_(std::move(options)) {
    if (options_.folder.empty()) throw std::runtime_error("no backend folder given");
    if (!base::files::make_dirs(options_.folder) || !base::files::is_directory(options_.folder))
        throw std::runtime_error("cannot create the backend folder " + options_.folder);
    const std::string probe = base::files::join(options_.folder, ".lock");
    // Trying to open a file for writing gives an unwritable folder its own message; otherwise it
    // would show up as a failed lock and be reported as a folder in use.
    int fd = ::open(probe.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("the backend folder " + options_.folder + " cannot be written");
    ::close(fd);
    // Taken before the start-up file is copied and the store opened, so a second program on this
    // folder stops before it touches either.
    if (!lock_.acquire(options_.folder))
        throw std::runtime_error("the backend folder " + options_.folder + " is in use by another program");
    const std::string start = start_file_path();
    // An existing start-up file is never overwritten. A failed copy does not stop the service: it
    // logs a warning, and requests for a missing file get a 404.
    if (!base::files::exists(start) && !options_.default_start_file.empty()) {
        if (!base::files::copy(options_.default_start_file, start))
            base::log::warningf("default start-up file not copied from {}", options_.default_start_file);
    }
    // Comes last because it opens the store, which needs the folder to exist and to be locked.
    impl_ = std::make_unique<Impl>(options_, clock_, store_mutex_);
}

// Defined here because std::unique_ptr needs the complete Impl to delete it.
Service::~Service() = default;

std::string Service::start_file_path() const {
    return base::files::join(options_.folder, START_FILE);
}

Response Service::handle(const Request& request) {
    try {
        auto routed = impl_->route(request);
        if (auto* r = std::get_if<Response>(&routed)) return *r;
        auto& [kind, handler] = std::get<std::pair<CallKind, Impl::Handler>>(routed);
        // A wrong path, a wrong method or an oversized body is answered before `faults_` is asked.
        if (auto refusal = impl_->too_large(kind, request.body.size())) return *refusal;
        auto fault = faults_.take(kind);
        // The fault stands in for the handler, which does not run, so a silenced upload or sign-up
        // changes nothing in the store.
        if (fault.silent) {
            Response silent;
            silent.silent = true;
            return silent;
        }
        if (fault.failure) return error(*fault.failure, "injected failure");
        // The clock, the start-up file and the pack's files never touch the store, so no store call delays them.
        if (kind == CallKind::SignUp || kind == CallKind::LogIn || kind == CallKind::Time ||
            kind == CallKind::StartFile || kind == CallKind::Asset)
            return handler();
        // Handlers run from here must not lock this mutex again, as std::mutex is not recursive
        // and the call would hang. That is why sign-up and log-in, which lock it themselves,
        // return above.
        std::lock_guard lock(store_mutex_);
        return handler();
    } catch (const std::exception& e) {
        // The detail goes to the log only; the caller gets a fixed text.
        base::log::errorf("backend: {}", e.what());
        return error(ErrorCode::Server, "internal error");
    }
}

std::optional<Response> Service::refusal_at_head(Method method, const std::string& path, std::size_t body_bytes) {
    // Method and path are all that `route` looks at. The handler it returns refers to this local
    // request, so it is dropped unused and must not leave this function.
    Request request;
    request.method = method;
    request.path = path;
    auto routed = impl_->route(request);
    if (auto* r = std::get_if<Response>(&routed)) return *r;
    // Nothing returned means only that path, method and size are acceptable; the session and the
    // content are still checked when the call is handled.
    return impl_->too_large(std::get<std::pair<CallKind, Impl::Handler>>(routed).first, body_bytes);
}

std::vector<Method> Service::methods_of(const std::string& path) {
    std::vector<Method> methods;
    Request request;
    request.path = path;
    // Asks `route` itself, so the list cannot drift from the real routing: a path under "/files/"
    // gives Get, Put and Delete, "/users" gives Post, and an unknown path gives an empty list.
    for (const Method m : {Method::Get, Method::Post, Method::Put, Method::Delete}) {
        request.method = m;
        if (!std::holds_alternative<Response>(impl_->route(request))) methods.push_back(m);
    }
    return methods;
}

}  // namespace backend
