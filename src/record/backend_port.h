// What the player record needs of the backend, as a small interface that the shell wires to the real client at
// start-up (tests hand in a fake). Every call answers exactly once, later, on the main loop, never inside the call.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace record {

struct BackendError {
    int code = 0;
    std::string message;
    bool name_taken = false;  // sign-up: the user name exists already
};

// An answer: a value, or an error.
template <class T>
struct Answer {
    std::optional<T> value;
    BackendError error;
    bool ok() const { return value.has_value(); }
};
struct Done {};

// A stored object of the backend's object store.
struct StoredObject {
    std::string id;
    std::map<std::string, std::string> fields;
};

class BackendPort {
public:
    virtual ~BackendPort() = default;

    // The script "Date_get.js" (GET, nothing sent): JSON with "date" and "formatted".
    virtual void run_script(const std::string& name, std::function<void(Answer<std::string>)> done) = 0;
    // A file of the shared file store ("INI_State.txt").
    virtual void fetch_file(const std::string& name, std::function<void(Answer<std::string>)> done) = 0;
    // Sign-up signs in.
    virtual void sign_up(const std::string& user, const std::string& password,
                         std::function<void(Answer<Done>)> done) = 0;
    virtual void log_in(const std::string& user, const std::string& password,
                        std::function<void(Answer<Done>)> done) = 0;
    // Whether a stored session is still valid; no request.
    virtual bool has_current_user() = 0;
    // Objects of a class whose `field` equals `value`, newest `order_field` first.
    virtual void query(const std::string& class_name, const std::string& field, const std::string& value,
                       const std::string& order_field_descending,
                       std::function<void(Answer<std::vector<StoredObject>>)> done) = 0;
    virtual void save_object(const std::string& class_name, const std::map<std::string, std::string>& fields,
                             std::function<void(Answer<Done>)> done) = 0;
    virtual void delete_object(const std::string& class_name, const std::string& id,
                               std::function<void(Answer<Done>)> done) = 0;
    // The player's own files.
    virtual void upload_file(const std::string& name, const std::string& bytes,
                             std::function<void(Answer<Done>)> done) = 0;
    virtual void delete_file(const std::string& name, std::function<void(Answer<Done>)> done) = 0;
};

// Null until the shell hands one in; calls made without a backend answer at once with an error "no backend".
void set_backend(std::shared_ptr<BackendPort> port);
BackendPort& backend();

}  // namespace record
