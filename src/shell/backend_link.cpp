/*
 * Adapts one callback-based backend client to the two interfaces that the player record and the
 * asset store work with. A request goes straight to the client, and its result is converted inside
 * the client's callback before the caller's own callback gets it. Failures travel the same way, as
 * an error inside the answer. Both adapters hold the client by reference and keep no results
 * themselves, so the client has to live as long as either of them is in use.
 */
#include "shell/backend_link.h"

#include <nlohmann/json.hpp>

namespace shell {

namespace {

// Keeps the numeric code and the message, and turns NameTaken into a flag, so the record can tell
// a taken name from other failures without knowing the client's error codes.
record::BackendError error_of(const backend::Result& r) {
    return {
        .code = static_cast<int>(r.code), .message = r.message, .name_taken = r.code == backend::ErrorCode::NameTaken};
}

// Fills either the value or the error, never both. On failure the value argument is dropped, so
// callers can build it from a failed result without checking first.
template <class T>
record::Answer<T> answer(const backend::Result& r, T value) {
    record::Answer<T> a;
    if (r.ok)
        a.value = std::move(value);
    else
        a.error = error_of(r);
    return a;
}

class ClientPort : public record::BackendPort {
public:
    explicit ClientPort(backend::Client& c) : client_(c) {}

    void run_script(const std::string&, std::function<void(record::Answer<std::string>)> done) override {
        // The callback is captured by copy, because the reply may come after this call has
        // returned and its parameter is gone.
        client_.date_get([done](const backend::DateResult& r) { done(answer(r, r.json)); });
    }
    void fetch_file(const std::string& name, std::function<void(record::Answer<std::string>)> done) override {
        client_.fetch_file(name, [done](const backend::BytesResult& r) { done(answer(r, r.bytes)); });
    }
    void sign_up(const std::string& user, const std::string& password,
                 std::function<void(record::Answer<record::Done>)> done) override {
        // Done carries no data: the answer only tells success from failure, and the user in the
        // result is not passed on.
        client_.sign_up(user, password, [done](const backend::UserResult& r) { done(answer(r, record::Done{})); });
    }
    void log_in(const std::string& user, const std::string& password,
                std::function<void(record::Answer<record::Done>)> done) override {
        client_.log_in(user, password, [done](const backend::UserResult& r) { done(answer(r, record::Done{})); });
    }
    bool has_current_user() override { return client_.current_user().has_value(); }
    void query(const std::string& class_name, const std::string& field, const std::string& value,
               const std::string& order_field_descending,
               std::function<void(record::Answer<std::vector<record::StoredObject>>)> done) override {
        client_.query_records(class_name, field, value, order_field_descending, true,
                              [done](const backend::RecordsResult& r) {
                                  // The result is only borrowed during the callback, so the
                                  // records are copied into the port's own type and then moved
                                  // into the answer. No matches give an empty list with success,
                                  // which differs from a failed query.
                                  std::vector<record::StoredObject> out;
                                  for (const auto& rec : r.records) {
                                      record::StoredObject o{.id = rec.id, .fields = {}};
                                      for (const auto& [k, v] : rec.fields) o.fields[k] = v;
                                      out.push_back(std::move(o));
                                  }
                                  done(answer(r, std::move(out)));
                              });
    }
    void save_object(const std::string& class_name, const std::map<std::string, std::string>& fields,
                     std::function<void(record::Answer<record::Done>)> done) override {
        backend::Fields f;
        for (const auto& [k, v] : fields) f[k] = v;
        client_.save_record(class_name, f, [done](const backend::SaveResult& r) { done(answer(r, record::Done{})); });
    }
    void delete_object(const std::string&, const std::string& id,
                       std::function<void(record::Answer<record::Done>)> done) override {
        // The id alone picks the record; the class name is not needed by the client call.
        client_.delete_record(id, [done](const backend::Result& r) { done(answer(r, record::Done{})); });
    }
    void upload_file(const std::string& name, const std::string& bytes,
                     std::function<void(record::Answer<record::Done>)> done) override {
        client_.upload_file(name, bytes, [done](const backend::Result& r) { done(answer(r, record::Done{})); });
    }
    void delete_file(const std::string& name, std::function<void(record::Answer<record::Done>)> done) override {
        client_.delete_file(name, [done](const backend::Result& r) { done(answer(r, record::Done{})); });
    }

private:
    backend::Client& client_;
};

}  // namespace

std::shared_ptr<record::BackendPort> backend_port(backend::Client& client) {
    return std::make_shared<ClientPort>(client);
}

engine::assets::Source asset_source(backend::Client& client) {
    engine::assets::Source s;
    // Writes the pack's entries as the JSON catalogue text the asset store takes in.
    s.catalogue = [&client](const std::function<void(engine::assets::Fetched)>& done) {
        client.asset_catalogue([done](const backend::CatalogueResult& r) {
            if (!r.ok) return done({.ok = false, .bytes = {}, .error = r.message});
            nlohmann::ordered_json assets = nlohmann::ordered_json::object();
            // Keyed by address, so a repeated address keeps one entry, with the later size and
            // hash.
            for (const auto& e : r.entries)
                assets[e.address] = {{"size", e.size}, {"sha256", e.sha256}, {"labels", {"preload"}}};
            nlohmann::ordered_json j{{"version", 1}, {"assets", assets}};
            done({.ok = true, .bytes = j.dump(), .error = {}});
        });
    };
    s.fetch = [&client](const std::string& address, const std::function<void(engine::assets::Fetched)>& done) {
        client.fetch_asset(address, [done](const backend::BytesResult& r) {
            done({.ok = r.ok, .bytes = r.bytes, .error = r.message});
        });
    };
    return s;
}

}  // namespace shell
