#include "record/backend_client_port.h"

namespace record {

namespace {

BackendError error_of(const backend::Result& r) {
    return {static_cast<int>(r.code), r.message, r.code == backend::ErrorCode::NameTaken};
}

Answer<Done> done_of(const backend::Result& r) {
    if (r.ok) return {Done{}, {}};
    return {{}, error_of(r)};
}

class ClientPort final : public BackendPort {
public:
    explicit ClientPort(backend::Client& c) : client_(c) {}

    void run_script(const std::string& name, std::function<void(Answer<std::string>)> done) override {
        if (name != "Date_get.js") {
            done({{}, {0, "unknown script " + name, false}});
            return;
        }
        client_.date_get([done](const backend::DateResult& r) {
            if (r.ok)
                done({r.json.empty() ? std::string("{\"date\":\"" + r.date + "\"}") : r.json, {}});
            else
                done({{}, error_of(r)});
        });
    }
    void fetch_file(const std::string& name, std::function<void(Answer<std::string>)> done) override {
        client_.fetch_file(name, [done](const backend::BytesResult& r) {
            if (r.ok)
                done({r.bytes, {}});
            else
                done({{}, error_of(r)});
        });
    }
    void sign_up(const std::string& user, const std::string& pw, std::function<void(Answer<Done>)> done) override {
        client_.sign_up(user, pw, [done](const backend::UserResult& r) { done(done_of(r)); });
    }
    void log_in(const std::string& user, const std::string& pw, std::function<void(Answer<Done>)> done) override {
        client_.log_in(user, pw, [done](const backend::UserResult& r) { done(done_of(r)); });
    }
    bool has_current_user() override { return client_.current_user().has_value(); }
    void query(const std::string& class_name, const std::string& field, const std::string& value,
               const std::string& order, std::function<void(Answer<std::vector<StoredObject>>)> done) override {
        client_.query_records(class_name, field, value, order, true, [done](const backend::RecordsResult& r) {
            if (!r.ok) {
                done({{}, error_of(r)});
                return;
            }
            std::vector<StoredObject> out;
            for (const auto& rec : r.records) {
                StoredObject o{rec.id, {}};
                for (const auto& [k, v] : rec.fields) o.fields[k] = v;
                out.push_back(std::move(o));
            }
            done({std::move(out), {}});
        });
    }
    void save_object(const std::string& class_name, const std::map<std::string, std::string>& fields,
                     std::function<void(Answer<Done>)> done) override {
        backend::Fields f;
        for (const char* k : {"username", "savedatafile", "date"})
            if (auto it = fields.find(k); it != fields.end()) f.insert_or_assign(it->first, it->second);
        for (const auto& [k, v] : fields)
            if (!f.contains(k)) f.insert_or_assign(k, v);
        client_.save_record(class_name, f, [done](const backend::SaveResult& r) { done(done_of(r)); });
    }
    void delete_object(const std::string&, const std::string& id, std::function<void(Answer<Done>)> done) override {
        client_.delete_record(id, [done](const backend::Result& r) { done(done_of(r)); });
    }
    void upload_file(const std::string& name, const std::string& bytes,
                     std::function<void(Answer<Done>)> done) override {
        client_.upload_file(name, bytes, [done](const backend::Result& r) { done(done_of(r)); });
    }
    void delete_file(const std::string& name, std::function<void(Answer<Done>)> done) override {
        client_.delete_file(name, [done](const backend::Result& r) { done(done_of(r)); });
    }

private:
    backend::Client& client_;
};

}  // namespace

std::shared_ptr<BackendPort> client_port(backend::Client& client) {
    return std::make_shared<ClientPort>(client);
}

}  // namespace record
