/*
 * Turns typed calls such as log_in or save_record into requests on a Transport and hands each
 * decoded answer to its callback. start() files the callback in pending_ under a fresh id; nothing
 * is called back until poll(), which must therefore run regularly and where a request ends as
 * refused, answered or silent too long. call() sits between them and turns the status and body
 * into a typed result. One optional session is shared by all requests: signing in sets it, a
 * NotSignedIn answer drops it, and a state folder carries it over to the next start.
 */
#include "backend/client.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "backend/credentials.h"
#include "backend/service.h"
#include "base/files.h"
#include "base/log.h"

namespace backend {

using json = nlohmann::ordered_json;

namespace {

constexpr const char* SESSION_FILE = "backend_session.json";

// Statuses -1 and 0 are not HTTP codes: poll() passes -1 for a request that fell silent and 0 for
// one refused before sending. Unlisted codes fall by range, so 418 gives BadRequest while 302 and
// 500 give Server.
ErrorCode code_for_status(int status) {
    switch (status) {
        case -1: return ErrorCode::Timeout;
        case 0: return ErrorCode::Network;
        case 400: return ErrorCode::BadRequest;
        case 401: return ErrorCode::NotSignedIn;
        case 403: return ErrorCode::Refused;
        case 404: return ErrorCode::NotFound;
        case 409: return ErrorCode::NameTaken;
        case 413: return ErrorCode::TooLarge;
        case 429: return ErrorCode::TooManyAttempts;
        case 503: return ErrorCode::Unavailable;
        default: return status >= 400 && status < 500 ? ErrorCode::BadRequest : ErrorCode::Server;
    }
}

void fill_error(Result& r, int status, const std::string& body) {
    r.ok = false;
    r.code = code_for_status(status);
    if (status == -1) {
        r.message = "no answer from the server";
        return;
    }
    if (status == 0) {
        r.message = body.empty() ? "cannot reach the server" : body;
        return;
    }
    // The status gives a first guess, which a JSON error body may override: a 400 whose body names
    // the code NameTaken ends as NameTaken. A code that is unknown or None is passed over, so a
    // failure never carries None.
    r.message = "server answered " + std::to_string(status);
    json j = json::parse(body, nullptr, false);
    if (j.is_object()) {
        if (auto it = j.find("code"); it != j.end() && it->is_string()) {
            if (auto code = base::enum_parse<ErrorCode>(it->get<std::string>()); code && *code != ErrorCode::None)
                r.code = *code;
        }
        if (auto it = j.find("message"); it != j.end() && it->is_string()) r.message = it->get<std::string>();
    }
}

// Decoders use this after call() has already set ok, so it must take ok back as well as set the
// code.
void malformed(Result& r) {
    r.ok = false;
    r.code = ErrorCode::Server;
    r.message = "malformed answer";
}

std::optional<json> object_of(const std::string& body) {
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// A missing key and a value that is not a string both give an empty text, so callers need one
// emptiness test for a required field.
std::string text_of(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Request make(Method method, std::string path, std::string body = {}) {
    Request r;
    r.method = method;
    r.path = std::move(path);
    r.body = std::move(body);
    return r;
}

void no_decode(Client&, Result&, std::string&) {}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The host of a base address ("http://user@[::1]:8750/x" gives "::1"), in small letters.
std::string host_of(const std::string& url) {
    std::string rest = url.substr(url.find("://") == std::string::npos ? 0 : url.find("://") + 3);
    // The path goes first, so that an '@' or ':' inside it is not taken for the end of user data
    // or the start of a port.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    return lower(rest.starts_with('[') ? rest.substr(1, rest.find(']') - 1) : rest.substr(0, rest.find(':')));
}

bool is_loopback(const std::string& host) {
    in_addr v4{};
    in6_addr v6{};
    // The whole 127 block is loopback, so only the top byte counts; ntohl() brings it to the top
    // on any byte order.
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return host == "localhost";
}

}  // namespace

// Why a password must not go to this server, or nothing: plain http carries it readable to anyone on the way, so
// it goes only encrypted or to this machine.
std::optional<std::string> Client::password_refusal() const {
    const std::string to = transport_->identity();
    if (to == "local") return std::nullopt;
    // An address without a scheme is taken as http.
    const std::string scheme = to.find("://") == std::string::npos ? "http" : lower(to.substr(0, to.find("://")));
    if (scheme != "http" || is_loopback(host_of(to))) return std::nullopt;
    return "a password is not sent over plain http to " + host_of(to) + "; the server must be reached over https";
}

Client::Client(std::unique_ptr<Transport> transport, ClientOptions options)
    : transport_(std::move(transport)), options_(std::move(options)) {
    // The default clock is steady, so a change of the system time cannot make requests look
    // silent.
    if (!options_.clock) {
        options_.clock = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    }
    if (options_.state_dir.empty()) return;
    CredentialStore file(base::files::join(options_.state_dir, SESSION_FILE));
    auto server = file.get("server");
    auto name = file.get("name");
    auto token = file.get("token");
    auto expires = file.get("expires");
    // A stored session counts only if it is whole and was given by this very server; its token
    // would otherwise go out with requests to another one.
    if (!server || *server != transport_->identity() || !name || !token || !expires) return;
    Session s{*server, *name, *token, 0};
    try {
        // stoll() throws on text that is no number or is out of range; the client then starts
        // signed out.
        s.expires = std::stoll(*expires);
    } catch (...) {
        return;
    }
    session_ = std::move(s);
}

Client Client::local(Service& service, ClientOptions options) {
    return Client(std::make_unique<LocalTransport>(service), std::move(options));
}

Client Client::http(const std::string& base_url, ClientOptions options) {
    // Built in its own statement because it reads options.ca_file before options is moved away.
    auto transport = std::make_unique<HttpTransport>(base_url, options.ca_file);
    return Client(std::move(transport), std::move(options));
}

Client::~Client() = default;
Client::Client(Client&&) noexcept = default;
Client& Client::operator=(Client&&) noexcept = default;

double Client::now() const {
    return options_.clock();
}

std::size_t Client::pending() const {
    return pending_.size();
}

std::string Client::token() const {
    return session_ ? session_->token : std::string();
}

std::optional<User> Client::current_user() const {
    if (!session_ || session_->expires <= static_cast<std::int64_t>(std::time(nullptr))) return std::nullopt;
    return User{session_->name};
}

void Client::log_out() {
    forget_session();
}

void Client::forget_session() {
    session_.reset();
    if (options_.state_dir.empty()) return;
    if (!CredentialStore(base::files::join(options_.state_dir, SESSION_FILE)).clear())
        base::log::warning("backend: the stored session could not be removed");
}

void Client::keep_session(const std::string& body) {
    auto j = object_of(body);
    if (!j) return;
    Session s;
    s.server = transport_->identity();
    s.name = text_of(*j, "name");
    s.token = text_of(*j, "token");
    if (auto it = j->find("expires"); it != j->end() && it->is_number_integer()) s.expires = it->get<std::int64_t>();
    session_ = s;
    if (options_.state_dir.empty()) return;
    json file{{"server", s.server}, {"name", s.name}, {"token", s.token}, {"expires", std::to_string(s.expires)}};
    if (!write_private_file(base::files::join(options_.state_dir, SESSION_FILE), file.dump()))
        base::log::warning("backend: the session could not be stored; the next start signs in again");
}

// Sends a request, or holds it back if it carries a password that must not travel. The entry in
// pending_ is made in either case, since poll() finds the callback there. A refused request never
// reaches the transport; its reason waits in refused_, so the caller hears of it from poll() like
// any other failure and never from inside its own call.
void Client::start(Request request, std::function<void(Client&, int, std::string)> answer) {
    const Transport::Id id = next_id_++;
    request.token = token();
    pending_[id] = Pending{std::move(answer), now()};
    if (request.path == "/users" || request.path == "/sessions") {
        if (auto why = password_refusal()) {
            base::log::warning("backend: " + *why);
            refused_.emplace_back(id, std::move(*why));
            return;
        }
    }
    transport_->send(id, std::move(request));
}

// decode runs only for a 2xx status and may still turn ok off through malformed(). The client
// arrives as self from poll() instead of a captured this, so pending requests still work after the
// Client has been moved.
template <class R, class Decode>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the request is moved on; the check misreads it in a template
void Client::call(Request request, std::function<void(const R&)> done, Decode decode) {
    start(std::move(request), [done = std::move(done), decode](Client& self, int status, std::string body) {
        R r;
        if (status >= 200 && status < 300) {
            r.ok = true;
            decode(self, r, body);
        } else {
            fill_error(r, status, body);
            // This looks at the final code, so a 401 whose body names another code leaves the
            // session in place.
            if (r.code == ErrorCode::NotSignedIn) self.forget_session();
        }
        if (done) done(r);
    });
}

// Runs the callbacks: refusals first, then answers, then silence. In each stage the entry leaves
// pending_ before its handler runs, because a handler may start new requests and so change the
// map, and because this way no request is answered twice.
void Client::poll() {
    // exchange() empties the list first, so a refusal raised by one of these handlers waits for
    // the next poll.
    for (auto& [id, why] : std::exchange(refused_, {})) {
        auto it = pending_.find(id);
        if (it == pending_.end()) continue;
        auto handler = std::move(it->second.answer);
        pending_.erase(it);
        handler(*this, 0, std::move(why));
    }
    for (Transport::Id id : transport_->pump()) {
        // Any sign of life restarts the count: with a silence_limit of 10, a request sent at 100
        // and heard of at 107 falls due at 117, not 110.
        if (auto it = pending_.find(id); it != pending_.end()) it->second.last_heard = now();
    }
    while (auto answer = transport_->next_answer()) {
        auto it = pending_.find(answer->first);
        // An answer to a request already given up as silent finds no entry and is dropped.
        if (it == pending_.end()) continue;
        auto handler = std::move(it->second.answer);
        pending_.erase(it);
        handler(*this, answer->second.status, std::move(answer->second.body));
    }
    const double t = now();
    std::vector<Transport::Id> due;
    for (const auto& [id, p] : pending_) {
        if (t - p.last_heard >= options_.silence_limit) due.push_back(id);
    }
    for (Transport::Id id : due) {
        auto it = pending_.find(id);
        if (it == pending_.end()) continue;
        auto handler = std::move(it->second.answer);
        pending_.erase(it);
        transport_->cancel(id);
        handler(*this, -1, {});
    }
}

void Client::date_get(std::function<void(const DateResult&)> done) {
    call(make(Method::Get, "/script/Date_get.js"), std::move(done), [](Client&, DateResult& r, std::string& body) {
        auto j = object_of(body);
        // Kept before the checks, so the raw text is there even for a malformed answer.
        r.json = body;
        if (!j || text_of(*j, "date").empty()) return malformed(r);
        r.date = text_of(*j, "date");
        r.formatted = text_of(*j, "formatted");
    });
}

void Client::fetch_file(const std::string& name, std::function<void(const BytesResult&)> done) {
    call(make(Method::Get, "/files/" + name), std::move(done),
         [](Client&, BytesResult& r, std::string& body) { r.bytes = std::move(body); });
}

namespace {

// keep runs only once a token is found, so a 2xx answer without one leaves the current session as
// it was.
void decode_session(Client& self, UserResult& r, std::string& body, void (Client::*keep)(const std::string&)) {
    auto j = object_of(body);
    if (!j || text_of(*j, "token").empty()) return malformed(r);
    r.user.name = text_of(*j, "name");
    (self.*keep)(body);
}

}  // namespace

void Client::sign_up(const std::string& name, const std::string& password,
                     std::function<void(const UserResult&)> done) {
    json body{{"name", name}, {"password", password}};
    call(make(Method::Post, "/users", body.dump()), std::move(done),
         [](Client& self, UserResult& r, std::string& text) { decode_session(self, r, text, &Client::keep_session); });
}

void Client::log_in(const std::string& name, const std::string& password, std::function<void(const UserResult&)> done) {
    json body{{"name", name}, {"password", password}};
    call(make(Method::Post, "/sessions", body.dump()), std::move(done),
         [](Client& self, UserResult& r, std::string& text) { decode_session(self, r, text, &Client::keep_session); });
}

void Client::query_records(const std::string& class_name, const std::string& field, const std::string& value,
                           const std::string& order_by, bool descending,
                           std::function<void(const RecordsResult&)> done) {
    json body{
        {"class", class_name}, {"field", field}, {"value", value}, {"order_by", order_by}, {"descending", descending}};
    call(make(Method::Post, "/records/query", body.dump()), std::move(done),
         [](Client&, RecordsResult& r, std::string& text) {
             auto j = object_of(text);
             if (!j || !j->contains("records") || !(*j)["records"].is_array()) return malformed(r);
             for (const auto& item : (*j)["records"]) {
                 // One bad item fails the whole answer, though records read before it stay in the
                 // list; callers must check ok.
                 if (!item.is_object()) return malformed(r);
                 Record rec;
                 rec.id = text_of(item, "id");
                 rec.class_name = text_of(item, "class");
                 if (auto f = item.find("fields"); f != item.end() && f->is_object()) {
                     // Fields are text only: a number or null becomes an empty string, and its key
                     // is kept.
                     for (const auto& [k, v] : f->items()) rec.fields[k] = v.is_string() ? v.get<std::string>() : "";
                 }
                 r.records.push_back(std::move(rec));
             }
         });
}

void Client::save_record(const std::string& class_name, const Fields& fields,
                         std::function<void(const SaveResult&)> done) {
    // Starts as an object so that a record without fields is sent as {} and not null.
    json f = json::object();
    for (const auto& [k, v] : fields) f[k] = v;
    json body{{"class", class_name}, {"fields", f}};
    call(make(Method::Post, "/records", body.dump()), std::move(done), [](Client&, SaveResult& r, std::string& text) {
        auto j = object_of(text);
        if (!j || text_of(*j, "id").empty()) return malformed(r);
        r.id = text_of(*j, "id");
    });
}

void Client::delete_record(const std::string& id, std::function<void(const Result&)> done) {
    call(make(Method::Delete, "/records/" + id), std::move(done), no_decode);
}

void Client::upload_file(const std::string& name, std::string bytes, std::function<void(const Result&)> done) {
    call(make(Method::Put, "/files/" + name, std::move(bytes)), std::move(done), no_decode);
}

void Client::delete_file(const std::string& name, std::function<void(const Result&)> done) {
    call(make(Method::Delete, "/files/" + name), std::move(done), no_decode);
}

void Client::fetch_asset(const std::string& address, std::function<void(const BytesResult&)> done) {
    call(make(Method::Get, "/pack/" + address), std::move(done),
         [](Client&, BytesResult& r, std::string& body) { r.bytes = std::move(body); });
}

void Client::asset_catalogue(std::function<void(const CatalogueResult&)> done) {
    call(make(Method::Get, "/pack"), std::move(done), [](Client&, CatalogueResult& r, std::string& text) {
        auto j = object_of(text);
        if (!j || !j->contains("entries") || !(*j)["entries"].is_array()) return malformed(r);
        for (const auto& item : (*j)["entries"]) {
            if (!item.is_object()) return malformed(r);
            AssetEntry e;
            e.address = text_of(item, "address");
            // A missing or non-integer size leaves the entry's default.
            if (auto s = item.find("size"); s != item.end() && s->is_number_integer()) e.size = s->get<std::int64_t>();
            e.sha256 = text_of(item, "sha256");
            r.entries.push_back(std::move(e));
        }
    });
}

}  // namespace backend
