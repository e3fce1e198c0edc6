/*
 * Runs HTTP requests side by side through one libcurl multi handle, driven by the caller's
 * repeated calls to pump. A request passed to send becomes a heap-held transfer in the running
 * map; pump moves the bytes, turns finished transfers into answers on the ready queue, and reports
 * which ids moved data meanwhile. The caller then drains the queue with next_answer. A request
 * that cannot start or gets no HTTP answer also ends up there, with status 0 and the reason as its
 * body. Apart from the one-time libcurl setup nothing here locks, so calls on one object must not
 * overlap.
 */
#include <curl/curl.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "backend/transport.h"
#include "base/strings.h"

namespace backend {

namespace {

void global_init() {
    // Transports may be built on several threads, but libcurl's global setup should run once,
    // before any handle is made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Each path segment is escaped on its own, so a name cannot add or remove segments on the way.
std::string escape_path(CURL* curl, const std::string& path) {
    std::string out;
    bool first = true;
    for (auto segment : base::split(path, '/')) {
        if (!first) out += '/';
        first = false;
        // curl_easy_escape takes a length of 0 to mean "use strlen", which would read past an
        // empty segment into the rest of the path. Skipping it still keeps its slash, so "/a
        // b/c?d" becomes "/a%20b/c%3Fd".
        if (segment.empty()) continue;
        char* e = curl_easy_escape(curl, segment.data(), static_cast<int>(segment.size()));
        if (!e) throw std::runtime_error("out of memory");
        out += e;
        curl_free(e);
    }
    return out;
}

}  // namespace

struct HttpTransport::Impl {
    struct Transfer {
        Id id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        Request request;
        std::string received;
        bool too_large = false;
        // Compared with the new sum in on_progress, because libcurl also calls that when nothing
        // has moved.
        curl_off_t moved = 0;  // bytes up and down seen so far
        bool active = false;   // moved since the last pump
        // Not reset by begin, so it limits a request to one resend.
        int retries = 0;
    };

    CURLM* multi = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> running;
    // Answers in the order they finished, which need not be the order they were sent.
    std::deque<std::pair<Id, Response>> ready;

    static size_t on_write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // Checked before appending, so the buffer never grows past the bound; an answer of exactly
        // that size still passes.
        if (t->received.size() + n > MAX_ANSWER_BYTES) {
            // libcurl reports the abort as a plain write error; this flag lets pump give the real
            // reason.
            t->too_large = true;
            return 0;  // aborts the transfer
        }
        t->received.append(data, n);
        return n;
    }

    static int on_progress(void* user, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
        auto* t = static_cast<Transfer*>(user);
        if (dlnow + ulnow != t->moved) {
            t->moved = dlnow + ulnow;
            t->active = true;
        }
        // Anything but 0 would abort the transfer.
        return 0;
    }

    // Undoes begin: the handle leaves the multi handle before it is cleaned up, and the header
    // list goes last because libcurl uses it without copying. The Transfer itself stays, so pump
    // can start it again.
    void release(Transfer& t) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
    }
};

HttpTransport::HttpTransport(std::string base_url, std::string ca_file)
    : base_url_(std::move(base_url)), ca_file_(std::move(ca_file)), impl_(new Impl) {
    global_init();
    while (!base_url_.empty() && base_url_.back() == '/') base_url_.pop_back();
    impl_->multi = curl_multi_init();
    if (!impl_->multi) {
        // The destructor does not run when the constructor throws, so impl_ is freed by hand.
        delete impl_;
        throw std::runtime_error("cannot start the HTTP client");
    }
}

HttpTransport::~HttpTransport() {
    // Easy handles must be out of the multi handle before that is cleaned up.
    for (auto& [id, t] : impl_->running) impl_->release(*t);
    curl_multi_cleanup(impl_->multi);
    delete impl_;
}

// Sets up a fresh handle for the transfer and adds it; the reason when that fails.
std::optional<std::string> HttpTransport::begin(void* transfer, bool fresh_connection) {
    auto* t = static_cast<Impl::Transfer*>(transfer);
    t->easy = curl_easy_init();
    t->headers = nullptr;
    t->received.clear();
    t->too_large = false;
    t->moved = 0;
    if (!t->easy) return "out of memory";
    CURL* e = t->easy;
    const std::string url = base_url_ + escape_path(e, t->request.path);
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from folding "." and ".." segments, which escaping leaves as they are.
    curl_easy_setopt(e, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (!ca_file_.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, ca_file_.c_str());
    if (fresh_connection) curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::on_write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    // Progress calls are off by default; without this on_progress would never run and pump would
    // report no activity.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Impl::on_progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t);
    // A header with no value removes it: libcurl then sends a large body without first waiting for
    // a "100 Continue".
    t->headers = curl_slist_append(t->headers, "Expect:");
    if (!t->request.token.empty())
        t->headers = curl_slist_append(t->headers, ("Authorization: Bearer " + t->request.token).c_str());
    switch (t->request.method) {
        case Method::Get: curl_easy_setopt(e, CURLOPT_HTTPGET, 1L); break;
        case Method::Delete: curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
        case Method::Post:
        case Method::Put:
            // The body goes out by libcurl's POST path for both methods; only the verb is replaced
            // for Put.
            if (t->request.method == Method::Put) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
            t->headers = curl_slist_append(t->headers, t->request.method == Method::Put
                                                           ? "Content-Type: application/octet-stream"
                                                           : "Content-Type: application/json");
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
            // libcurl keeps this pointer and does not copy the body, so the request must stay
            // unchanged in its Transfer until release.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
            break;
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    // Lets pump get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) {
        curl_easy_cleanup(e);
        curl_slist_free_all(t->headers);
        t->easy = nullptr;
        t->headers = nullptr;
        return "cannot start the request";
    }
    return std::nullopt;
}

void HttpTransport::send(Id id, Request request) {
    auto t = std::make_unique<Impl::Transfer>();
    t->id = id;
    t->request = std::move(request);
    if (auto why = begin(t.get(), false)) {
        impl_->ready.emplace_back(id, Response{.status = 0, .content_type = "", .body = *why});
        return;
    }
    // Moving the unique_ptr leaves the Transfer at the same address, so the pointers begin gave to
    // libcurl stay valid.
    impl_->running[id] = std::move(t);
}

void HttpTransport::cancel(Id id) {
    auto it = impl_->running.find(id);
    if (it != impl_->running.end()) {
        impl_->release(*it->second);
        impl_->running.erase(it);
    }
    // The request may have finished already, so its waiting answer is dropped too; an unknown id
    // does nothing.
    std::erase_if(impl_->ready, [id](const auto& a) { return a.first == id; });
}

std::vector<Transport::Id> HttpTransport::pump() {
    int still = 0;
    // Does what can be done now without waiting for the network, so pump has to be called again
    // and again.
    curl_multi_perform(impl_->multi, &still);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Impl::Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        // A kept-alive connection that the server closed just as it was reused answers nothing; a read is safe
        // to send once more on a fresh connection.
        const CURLcode result = msg->data.result;
        const bool connection_died =
            result == CURLE_GOT_NOTHING || result == CURLE_SEND_ERROR || result == CURLE_RECV_ERROR;
        if (connection_died && t->request.method == Method::Get && t->retries == 0) {
            ++t->retries;
            impl_->release(*t);
            // An empty result means the resend has started; the transfer keeps its id and its
            // place in running, and the caller notices nothing.
            if (!begin(t, true)) continue;
        }
        Response r;
        // This means an HTTP answer came whole, whatever its status: a 404 passes through here
        // with its own body.
        if (msg->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            char* type = nullptr;
            curl_easy_getinfo(t->easy, CURLINFO_CONTENT_TYPE, &type);
            r.status = static_cast<int>(status);
            // The header may be absent, which gives null. The text belongs to the easy handle, so
            // it is copied before release.
            r.content_type = type ? type : "";
            r.body = std::move(t->received);
        } else {
            // Status 0: no HTTP answer; the body says why.
            r.status = 0;
            r.content_type.clear();
            r.body = t->too_large ? "answer too large" : curl_easy_strerror(msg->data.result);
        }
        // Copied first, since erasing the entry destroys t.
        const Id id = t->id;
        impl_->release(*t);
        impl_->running.erase(id);
        impl_->ready.emplace_back(id, std::move(r));
    }
    // Gathered after finished transfers have left running, so an id whose answer is ready is not
    // listed. Clearing the flag makes each report cover only the time since the last pump.
    std::vector<Id> active;
    for (auto& [id, t] : impl_->running) {
        if (t->active) {
            active.push_back(id);
            t->active = false;
        }
    }
    return active;
}

std::optional<std::pair<Transport::Id, Response>> HttpTransport::next_answer() {
    if (impl_->ready.empty()) return std::nullopt;
    auto a = std::move(impl_->ready.front());
    impl_->ready.pop_front();
    return a;
}

}  // namespace backend
