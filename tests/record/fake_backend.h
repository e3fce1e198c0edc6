// A backend in memory that answers later, when the test pumps it, and fails calls on request.
#pragma once
#include <deque>
#include <functional>
#include <set>

#include "record/backend_port.h"

// Asynchronous calls are noted in calls at once, while their work and their callback wait in
// queue_ until pump(). Failures and data are looked up when the answer runs, so a test may still
// change them between the call and the pump. An Answer carries either a value or an error of code,
// text and a name-taken mark. The queued closures hold this, so the backend must outlive any pump.
class FakeBackend : public record::BackendPort {
public:
    std::string date_answer = "{\"date\":\"2025-06-11T10:00:00\",\"formatted\":\"\"}";
    std::string ini_file;
    std::set<std::string> users;
    std::map<std::string, std::string> passwords;
    // Set by a successful sign-up or log-in; a test can also set it directly to start out signed
    // in.
    bool session = false;
    std::set<std::string> failing;  // call names that answer with an error
    int taken_answers = 0;          // sign-ups answered "name taken" before one succeeds
    // In call order, noted even for calls that later fail. Sign-ups and log-ins carry the user
    // name after the call name.
    std::vector<std::string> calls;
    std::map<std::string, std::string> files;
    std::vector<record::StoredObject> objects;
    // Grows with each saved object, so the id of a deleted one is not handed out again.
    int next_id = 1;

    // Runs the answers queued so far (and those they queue in turn).
    void pump() {
        while (!queue_.empty()) {
            // Taken off the queue before it runs, so a pump() from inside the answer cannot run it
            // twice.
            auto f = std::move(queue_.front());
            queue_.pop_front();
            f();
        }
    }

    void run_script(const std::string& name, std::function<void(record::Answer<std::string>)> done) override {
        answer<std::string>("run_script", done, [this, name]() -> std::optional<std::string> {
            // Any other script name gives no value, which answer() turns into a 404.
            return name == "Date_get.js" ? std::optional(date_answer) : std::nullopt;
        });
    }
    void fetch_file(const std::string& name, std::function<void(record::Answer<std::string>)> done) override {
        answer<std::string>("fetch_file", done, [this, name]() -> std::optional<std::string> {
            // An empty ini_file still counts as found and is answered as an empty text, not as a
            // 404.
            return name == "INI_State.txt" ? std::optional(ini_file) : std::nullopt;
        });
    }
    void sign_up(const std::string& user, const std::string& pw,
                 std::function<void(record::Answer<record::Done>)> done) override {
        calls.push_back("sign_up " + user);
        // Queued by hand because the name-taken error needs its own code and mark, which answer()
        // does not offer.
        queue_.push_back([=, this] {
            if (failing.count("sign_up")) return done({{}, {1, "refused", false}});
            // With taken_answers at 2, two sign-ups get 202 and the third registers, provided its
            // name is not in users.
            if (taken_answers > 0 || users.count(user)) {
                --taken_answers;
                return done({{}, {202, "name taken", true}});
            }
            users.insert(user);
            passwords[user] = pw;
            session = true;
            done({record::Done{}, {}});
        });
    }
    void log_in(const std::string& user, const std::string& pw,
                std::function<void(record::Answer<record::Done>)> done) override {
        calls.push_back("log_in " + user);
        queue_.push_back([=, this] {
            // The password is looked up only after the user is known to exist, so operator[] adds
            // no entry for a stranger.
            if (failing.count("log_in") || !users.count(user) || passwords[user] != pw)
                return done({{}, {401, "bad log-in", false}});
            session = true;
            done({record::Done{}, {}});
        });
    }
    bool has_current_user() override { return session; }
    // The class name is ignored, as objects is one list for all classes. No match is a success
    // with an empty list.
    void query(const std::string&, const std::string& field, const std::string& value, const std::string& order,
               std::function<void(record::Answer<std::vector<record::StoredObject>>)> done) override {
        answer<std::vector<record::StoredObject>>("query", done, [=, this]() {
            std::vector<record::StoredObject> out;
            // at() throws for an object without the field, so stored objects need both the filter
            // field and the order field.
            for (const auto& o : objects)
                if (o.fields.at(field) == value) out.push_back(o);
            // Newest first when the field is a fixed-width date; the values compare as text, so
            // "9" comes before "10". Ties keep their saving order.
            std::stable_sort(out.begin(), out.end(),
                             [&](const auto& a, const auto& b) { return a.fields.at(order) > b.fields.at(order); });
            return std::optional(out);
        });
    }
    void save_object(const std::string&, const std::map<std::string, std::string>& fields,
                     std::function<void(record::Answer<record::Done>)> done) override {
        answer<record::Done>("save_object", done, [=, this]() {
            objects.push_back({std::to_string(next_id++), fields});
            return std::optional(record::Done{});
        });
    }
    void delete_object(const std::string&, const std::string& id,
                       std::function<void(record::Answer<record::Done>)> done) override {
        answer<record::Done>("delete_object", done, [=, this]() {
            // An unknown id removes nothing and still answers success, as delete_file does for an
            // unknown name.
            std::erase_if(objects, [&](const auto& o) { return o.id == id; });
            return std::optional(record::Done{});
        });
    }
    void upload_file(const std::string& name, const std::string& bytes,
                     std::function<void(record::Answer<record::Done>)> done) override {
        answer<record::Done>("upload_file", done, [=, this]() {
            files[name] = bytes;
            return std::optional(record::Done{});
        });
    }
    void delete_file(const std::string& name, std::function<void(record::Answer<record::Done>)> done) override {
        answer<record::Done>("delete_file", done, [=, this]() {
            files.erase(name);
            return std::optional(record::Done{});
        });
    }

private:
    // Shared path of the calls whose work gives an optional: an empty one becomes a 404. The
    // pointer call is kept until the pump, so it must be a string literal or live as long.
    template <class T, class F>
    void answer(const char* call, std::function<void(record::Answer<T>)> done, F work) {
        calls.push_back(call);
        queue_.push_back([=, this] {
            // Checked before work() runs, so a call made to fail leaves objects and files
            // unchanged.
            if (failing.count(call)) return done({{}, {500, std::string(call) + " failed", false}});
            auto v = work();
            if (!v) return done({{}, {404, "not found", false}});
            done({std::move(*v), {}});
        });
    }
    std::deque<std::function<void()>> queue_;
};
