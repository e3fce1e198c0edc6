// The game's view of the backend. Every call returns at once and answers exactly once, on the main loop, from
// `poll()`, which the game calls each frame; never inside the call itself. A call that hears nothing for
// `silence_limit` seconds answers with ErrorCode::Timeout.
//
//     backend::Service service({.folder = data_dir + "/backend", .default_start_file = resources + "/INI_State.txt"});
//     backend::Client client = backend::Client::local(service, {.state_dir = credentials_dir});
//     client.fetch_file("INI_State.txt", [](const backend::BytesResult& r) { if (r.ok) parse(r.bytes); });
//     ... each frame: client.poll();
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/result.h"
#include "backend/transport.h"

namespace backend {

struct ClientOptions {
    // Where the session is kept (file "backend_session.json", mode 0600); empty: the session lives in memory only.
    std::string state_dir;
    // Seconds on a steady clock; the game hands in its real (unscaled) time, tests a clock of their own.
    std::function<double()> clock;
    double silence_limit = 8.0;
    // For https: the certificates to trust instead of the system's (empty: the system's).
    std::string ca_file;
};

class Client {
public:
    Client(std::unique_ptr<Transport> transport, ClientOptions options = {});
    // In-process: no set-up and no port. The service must outlive the client.
    static Client local(Service& service, ClientOptions options = {});
    // HTTP to a `virelle_server` ("http://127.0.0.1:8750"), or HTTPS through a proxy in front of it. Sign-ups and
    // log-ins to a host other than this machine go only over https: over plain http they answer Network at once.
    static Client http(const std::string& base_url, ClientOptions options = {});
    // Calls still waiting are abandoned without an answer.
    ~Client();
    Client(Client&&) noexcept;
    Client& operator=(Client&&) noexcept;

    // Delivers the answers that arrived and the time-outs that fell due. An exception from a callback leaves
    // the remaining answers for the next poll.
    void poll();
    std::size_t pending() const;

    // The server's time: `date` (ISO 8601 with a zone) and `formatted`; no session needed.
    void date_get(std::function<void(const DateResult&)> done);
    // "INI_State.txt" needs no session; any other name is a file of the signed-in account.
    void fetch_file(const std::string& name, std::function<void(const BytesResult&)> done);
    // Creates the account and signs in; a taken name answers ErrorCode::NameTaken.
    void sign_up(const std::string& name, const std::string& password, std::function<void(const UserResult&)> done);
    void log_in(const std::string& name, const std::string& password, std::function<void(const UserResult&)> done);
    // The signed-in account, asking nothing: present while a stored session for this server has not expired.
    // A call refused for want of a session forgets it.
    std::optional<User> current_user() const;
    void log_out();

    // The account's records of `class_name` whose `field` equals `value`, ordered by `order_by` (as text).
    void query_records(const std::string& class_name, const std::string& field, const std::string& value,
                       const std::string& order_by, bool descending, std::function<void(const RecordsResult&)> done);
    void save_record(const std::string& class_name, const Fields& fields, std::function<void(const SaveResult&)> done);
    void delete_record(const std::string& id, std::function<void(const Result&)> done);
    // Bytes may be empty; the same name is overwritten.
    void upload_file(const std::string& name, std::string bytes, std::function<void(const Result&)> done);
    void delete_file(const std::string& name, std::function<void(const Result&)> done);

    // The asset pack: one file by address, and the list of every file with its size and SHA-256.
    void fetch_asset(const std::string& address, std::function<void(const BytesResult&)> done);
    void asset_catalogue(std::function<void(const CatalogueResult&)> done);

private:
    struct Pending {
        // Status -1: no answer in time; 0: no HTTP answer (the body says why).
        std::function<void(Client&, int status, std::string body)> answer;
        double last_heard = 0;
    };
    struct Session {
        std::string server;
        std::string name;
        std::string token;
        std::int64_t expires = 0;
    };

    void start(Request request, std::function<void(Client&, int, std::string)> answer);
    template <class R, class Decode>
    void call(Request request, std::function<void(const R&)> done, Decode decode);
    std::optional<std::string> password_refusal() const;
    void keep_session(const std::string& body);
    void forget_session();
    std::string token() const;
    double now() const;

    std::unique_ptr<Transport> transport_;
    ClientOptions options_;
    std::map<Transport::Id, Pending> pending_;
    Transport::Id next_id_ = 1;
    std::optional<Session> session_;
    // Calls refused before they were sent, answered at the next poll.
    std::vector<std::pair<Transport::Id, std::string>> refused_;
};

}  // namespace backend
