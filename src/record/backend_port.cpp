#include "record/backend_port.h"

namespace record {

namespace {

// Without a backend every call fails; the answer still comes once.
class NoBackend final : public BackendPort {
    static BackendError none() { return {0, "no backend", false}; }

public:
    void run_script(const std::string&, std::function<void(Answer<std::string>)> d) override { d({{}, none()}); }
    void fetch_file(const std::string&, std::function<void(Answer<std::string>)> d) override { d({{}, none()}); }
    void sign_up(const std::string&, const std::string&, std::function<void(Answer<Done>)> d) override {
        d({{}, none()});
    }
    void log_in(const std::string&, const std::string&, std::function<void(Answer<Done>)> d) override {
        d({{}, none()});
    }
    bool has_current_user() override { return false; }
    void query(const std::string&, const std::string&, const std::string&, const std::string&,
               std::function<void(Answer<std::vector<StoredObject>>)> d) override {
        d({{}, none()});
    }
    void save_object(const std::string&, const std::map<std::string, std::string>&,
                     std::function<void(Answer<Done>)> d) override {
        d({{}, none()});
    }
    void delete_object(const std::string&, const std::string&, std::function<void(Answer<Done>)> d) override {
        d({{}, none()});
    }
    void upload_file(const std::string&, const std::string&, std::function<void(Answer<Done>)> d) override {
        d({{}, none()});
    }
    void delete_file(const std::string&, std::function<void(Answer<Done>)> d) override { d({{}, none()}); }
};

std::shared_ptr<BackendPort>& port() {
    static std::shared_ptr<BackendPort> p = std::make_shared<NoBackend>();
    return p;
}

}  // namespace

void set_backend(std::shared_ptr<BackendPort> p) {
    port() = p ? std::move(p) : std::make_shared<NoBackend>();
}

BackendPort& backend() {
    return *port();
}

}  // namespace record
