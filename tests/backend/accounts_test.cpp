// Accounts as a host sees them: new accounts limited per address, a bound on the whole store, log-in counts that
// stay counted when their table is full, and password hashes that never hold up another account's calls.
#include <future>
#include <nlohmann/json.hpp>

#include "backend/log_in_limit.h"
#include "backend_fixture.h"

namespace backend_test {
namespace {

using namespace backend;

// One call straight to the service, as the HTTP server hands it over: the answer's error code, "" for success.
struct Caller {
    Service& service;
    std::string peer;
    std::string forwarded;
    std::string token;

    Response call(Method method, const std::string& path, const std::string& body) const {
        Request r;
        r.method = method;
        r.path = path;
        r.body = body;
        r.peer = peer;
        r.forwarded = forwarded;
        r.token = token;
        return service.handle(r);
    }
    static std::string code_of(const Response& r) {
        if (r.status == 200) return "";
        auto j = nlohmann::json::parse(r.body, nullptr, false);
        return j.is_object() ? j.value("code", "?") + ": " + j.value("message", "") : "?";
    }
    std::string sign_up(const std::string& name, const std::string& password = "pw") {
        const Response r = call(Method::Post, "/users", nlohmann::json{{"name", name}, {"password", password}}.dump());
        if (r.status == 200) token = nlohmann::json::parse(r.body).value("token", "");
        return code_of(r);
    }
    std::string log_in(const std::string& name, const std::string& password = "pw") {
        const Response r =
            call(Method::Post, "/sessions", nlohmann::json{{"name", name}, {"password", password}}.dump());
        if (r.status == 200) token = nlohmann::json::parse(r.body).value("token", "");
        return code_of(r);
    }
    std::string upload(const std::string& name, std::size_t size) const {
        return code_of(call(Method::Put, "/files/" + name, std::string(size, 'x')));
    }
};

bool refused_as(const std::string& got, const std::string& code) {
    return got.starts_with(code + ": ");
}

class Folder : public ::testing::Test {
protected:
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    ServiceOptions options() const { return {.folder = root + "/backend", .password_iterations = 1000}; }
    std::string root = temp_folder();
};

using SignUps = Folder;

TEST_F(SignUps, EachAddressMakesSoManyAccountsAnHourAndOtherAddressesAreNotHeldBack) {
    ServiceOptions o = options();
    o.sign_ups_per_address = 3;
    o.proxy_address = "127.0.0.7";
    Service service(o);
    auto from = [&](std::string peer, std::string forwarded = {}) {
        return Caller{service, std::move(peer), std::move(forwarded), {}};
    };
    int n = 0;
    auto fresh = [&n] { return "player" + std::to_string(++n); };

    Caller home = from("127.0.0.5");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(home.sign_up(fresh()), "") << i;
    const std::string refused = home.sign_up(fresh());
    EXPECT_TRUE(refused_as(refused, "TooManyAttempts")) << refused;
    EXPECT_NE(refused.find("new accounts from this address; try again in 60 minutes"), std::string::npos) << refused;
    // A taken name makes no account and uses up nothing; its owner still logs in from there.
    EXPECT_TRUE(refused_as(from("127.0.0.6").sign_up("player1"), "NameTaken"));
    EXPECT_EQ(home.log_in("player1"), "");

    struct Case {
        const char* what;
        Caller first;
        Caller second;  // counted with the first
        Caller apart;   // counted apart
    };
    const std::vector<Case> cases = {
        {"IPv4 addresses", from("127.0.0.8"), from("127.0.0.8"), from("127.0.0.9")},
        {"IPv6 addresses by their /64", from("2001:db8:1:2::5"), from("2001:db8:1:2:ffff::9"), from("2001:db8:1:3::5")},
        {"an IPv4 address written as IPv6", from("10.1.2.3"), from("::ffff:10.1.2.3"), from("10.1.2.4")},
        {"the proxy's calls by the address it names", from("127.0.0.7", "10.9.9.1"), from("10.9.9.1"),
         from("127.0.0.7", "10.9.9.2")},
        {"a header from elsewhere is not believed", from("127.0.0.10", "10.8.8.1"), from("127.0.0.10", "10.8.8.2"),
         from("10.8.8.1")},
    };
    for (auto k : cases) {
        EXPECT_EQ(k.first.sign_up(fresh()), "") << k.what;
        EXPECT_EQ(k.first.sign_up(fresh()), "") << k.what;
        EXPECT_EQ(k.second.sign_up(fresh()), "") << k.what;
        EXPECT_TRUE(refused_as(k.second.sign_up(fresh()), "TooManyAttempts")) << k.what;
        EXPECT_EQ(k.apart.sign_up(fresh()), "") << k.what;
    }
    // The game's own embedded backend has no address and is never held back.
    Caller in_process = from("");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(in_process.sign_up(fresh()), "") << i;
}

using StoreBound = Folder;

TEST_F(StoreBound, PastItNewAccountsFilesAndRecordsAreRefusedClearlyAndTheRestGoesOn) {
    ServiceOptions o = options();
    o.max_store_bytes = 1 << 20;
    o.max_file_bytes = 300'000;
    o.max_files = 40;
    std::optional<Service> service(o);
    Caller player{*service, "127.0.0.5", {}, {}};
    ASSERT_EQ(player.sign_up("filler01"), "");
    int kept = 0;
    std::string refused;
    for (; kept < 10; ++kept) {
        refused = player.upload("save" + std::to_string(kept) + ".json", 300'000);
        if (!refused.empty()) break;
    }
    EXPECT_GE(kept, 2);
    EXPECT_LT(kept, 4);
    EXPECT_TRUE(refused_as(refused, "Refused")) << refused;
    EXPECT_NE(refused.find("the server is full"), std::string::npos) << refused;
    // Small files fill it up to less than a record's room.
    for (int i = 0; i < 30 && player.upload("fill" + std::to_string(i) + ".json", 60'000).empty(); ++i) {
    }
    const std::string record =
        R"({"class": "Virelle_SaveData", "fields": {"username": ")" + std::string(62'000, 'u') + R"("}})";
    EXPECT_TRUE(refused_as(Caller::code_of(player.call(Method::Post, "/records", record)), "Refused"));
    Caller newcomer{*service, "127.0.0.6", {}, {}};
    EXPECT_TRUE(refused_as(newcomer.sign_up("newcomer01"), "Refused"));
    // Those who have accounts still log in and fetch what they keep, and a deletion makes room again.
    EXPECT_EQ(player.log_in("filler01"), "");
    EXPECT_EQ(Caller::code_of(player.call(Method::Get, "/files/save0.json", "")), "");
    EXPECT_EQ(Caller::code_of(player.call(Method::Delete, "/files/save0.json", "")), "");
    EXPECT_EQ(player.upload("again.json", 200'000), "");
    // The bound holds across a restart.
    service.reset();
    service.emplace(o);
    Caller again{*service, "127.0.0.5", {}, player.token};
    EXPECT_TRUE(refused_as(again.upload("more.json", 300'000), "Refused"));
}

TEST(LogInLimit, AFullTableForgetsItsOldestWindowsSoNewNamesAndAddressesAreStillCounted) {
    LogInLimit limit({.per_account = 2, .per_address = 2, .window_seconds = 900, .max_keys = 3});
    EXPECT_EQ(limit.begin("old", "10.0.0.1", 1000), 0);
    // Later, "a" is locked and "b" has failed once: both tables are full.
    const std::int64_t now = 2000;
    EXPECT_EQ(limit.begin("a", "10.0.0.2", now), 0);
    EXPECT_EQ(limit.begin("a", "10.0.0.3", now), 0);
    EXPECT_GT(limit.begin("a", "", now), 0);
    EXPECT_EQ(limit.begin("b", "", now + 1), 0);
    // The window that has passed goes first: "c" is counted and "a" stays locked.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(limit.begin("c", "", now + 2), 0);
    EXPECT_GT(limit.begin("c", "", now + 2), 0);
    EXPECT_GT(limit.begin("a", "", now + 2), 0);
    // Then the oldest window goes ("a"), and new names and addresses are still counted to their limits.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(limit.begin("d", "10.0.0.4", now + 3), 0);
    EXPECT_GT(limit.begin("d", "", now + 3), 0);
    EXPECT_GT(limit.begin("", "10.0.0.4", now + 3), 0);
    EXPECT_EQ(limit.begin("a", "", now + 3), 0);
}

using Bodies = Folder;

TEST_F(Bodies, EachCallTakesABodyOfItsOwnSizeAndJsonNestedTooDeepIsRefusedUnparsed) {
    Service service(options());
    struct Case {
        Method method;
        const char* path;
        std::size_t bytes;
        int status;  // 0: not refused at its head
    };
    const std::vector<Case> cases = {
        {Method::Post, "/sessions", 4096, 0},
        {Method::Post, "/sessions", 4097, 413},
        {Method::Post, "/users", 4097, 413},
        {Method::Post, "/records/query", 4097, 413},
        {Method::Post, "/records", 64u << 10, 0},
        {Method::Post, "/records", (64u << 10) + 1, 413},
        {Method::Put, "/files/save.json", 4u << 20, 0},
        {Method::Put, "/files/save.json", (4u << 20) + 1, 413},
        {Method::Get, "/script/Date_get.js", 1, 413},
        {Method::Delete, "/users", 0, 405},
        {Method::Get, "/nowhere", 0, 404},
    };
    for (const auto& k : cases) {
        const auto refusal = service.refusal_at_head(k.method, k.path, k.bytes);
        EXPECT_EQ(refusal ? refusal->status : 0, k.status) << k.path << " " << k.bytes;
    }
    EXPECT_EQ(service.refusal_at_head(Method::Put, "/sessions", 0)->allow, std::vector<Method>{Method::Post});
    EXPECT_EQ(service.methods_of("/files/save.json"), (std::vector<Method>{Method::Get, Method::Put, Method::Delete}));
    EXPECT_TRUE(service.methods_of("/nowhere").empty());
    // The same bound holds for a body handed over whole.
    Caller caller{service, "127.0.0.5", {}, {}};
    EXPECT_EQ(caller.call(Method::Post, "/users", std::string(5000, ' ')).status, 413);

    // Nesting that the call would ignore is still refused past its depth, and brackets inside texts do not count.
    const auto sign_up_nested = [&](const std::string& name, int depth, const std::string& password = "pw") {
        const std::string extra = std::string(static_cast<std::size_t>(depth - 1), '[') +
                                  std::string(static_cast<std::size_t>(depth - 1), ']');
        const std::string body = R"({"name":")" + name + R"(","password":")" + password + R"(","extra":)" + extra + "}";
        return Caller::code_of(caller.call(Method::Post, "/users", body));
    };
    EXPECT_EQ(sign_up_nested("deep01", Service::MAX_JSON_DEPTH), "");
    EXPECT_TRUE(refused_as(sign_up_nested("deep02", Service::MAX_JSON_DEPTH + 1), "BadRequest"));
    EXPECT_EQ(sign_up_nested("deep03", 2, R"(\"[[[[[[[[[[[[[[[[[[[[[[[[[)"), "");
}

using SlowHashes = Folder;

// A password hash takes a second here; another account's store calls made meanwhile are answered while it runs.
TEST_F(SlowHashes, DoNotHoldUpAnotherAccountsStoreCalls) {
    std::string token;
    {
        Service quick(options());
        Caller other{quick, "127.0.0.5", {}, {}};
        ASSERT_EQ(other.sign_up("other01"), "");
        token = other.token;
    }
    ServiceOptions o = options();
    o.password_iterations = 1'500'000;
    Service service(o);
    Caller other{service, "127.0.0.5", {}, token};
    Caller slow{service, "127.0.0.6", {}, {}};
    const std::function<std::string()> hashes[] = {[&] { return slow.sign_up("slow01", "slow-pw"); },
                                                   [&] { return slow.log_in("slow01", "slow-pw"); }};
    for (const auto& hash : hashes) {
        auto running = std::async(std::launch::async, hash);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int answered_meanwhile = 0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(other.upload("save.json", 1000), "");
            if (running.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) ++answered_meanwhile;
        }
        EXPECT_GT(answered_meanwhile, 0);
        EXPECT_EQ(running.get(), "");
    }
}

}  // namespace
}  // namespace backend_test
