// The client's calls, run over both transports: in-process and HTTP to a server on a loopback port.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

#include <filesystem>
#include <fstream>

#include "backend/password.h"
#include "backend/transport.h"
#include "backend_fixture.h"
#include "base/date_time.h"
#include "base/files.h"

namespace backend_test {
namespace {

using namespace backend;

// Each test runs once per transport against a Backend of its own in a fresh temporary folder. The
// helpers issue one call and wait in await() for its answer, so a test reads as a plain sequence
// although the client answers only from poll(). await() also fails the test if an answer arrives
// inside the call itself.
class ClientTest : public ::testing::TestWithParam<Via> {
protected:
    Backend backend{GetParam()};

    // A success leaves this client signed in, and its later calls run as that account; tests with
    // two accounts therefore use two clients.
    UserResult sign_up(Client& c, const std::string& name, const std::string& pw = "secret-pw") {
        return await<UserResult>(c, [&](auto done) { c.sign_up(name, pw, done); });
    }
    UserResult log_in(Client& c, const std::string& name, const std::string& pw) {
        return await<UserResult>(c, [&](auto done) { c.log_in(name, pw, done); });
    }
    BytesResult fetch(Client& c, const std::string& name) {
        return await<BytesResult>(c, [&](auto done) { c.fetch_file(name, done); });
    }
    Result upload(Client& c, const std::string& name, const std::string& bytes) {
        return await<Result>(c, [&](auto done) { c.upload_file(name, bytes, done); });
    }
    Result remove_file(Client& c, const std::string& name) {
        return await<Result>(c, [&](auto done) { c.delete_file(name, done); });
    }
    SaveResult save(Client& c, const Fields& fields) {
        return await<SaveResult>(c, [&](auto done) { c.save_record("Virelle_SaveData", fields, done); });
    }
    // Matches the `username` field stored in the record, which is plain data and need not be the
    // name of the account that saved it.
    RecordsResult query(Client& c, const std::string& user, bool descending = true) {
        return await<RecordsResult>(
            c, [&](auto done) { c.query_records("Virelle_SaveData", "username", user, "date", descending, done); });
    }
    Result remove_record(Client& c, const std::string& id) {
        return await<Result>(c, [&](auto done) { c.delete_record(id, done); });
    }
    // Lies inside the Backend's root, so it outlives restart() and is removed together with the
    // Backend.
    std::string state_dir() { return backend.root() + "/state"; }
};

TEST_P(ClientTest, DateIsIsoWithZoneAndFollowsTheSetClock) {
    Client c = backend.client();
    // 2025-06-11 00:30:00 UTC.
    backend.service().clock().set_fixed(1749601800.0);
    auto r = await<DateResult>(c, [&](auto done) { c.date_get(done); });
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NE(r.json.find("\"formatted\""), std::string::npos);
    // The answer carries a zone, so both sides are turned into this machine's local time before
    // they are compared; the check then holds in whatever zone the test runs.
    auto local = base::DateTime::parse_iso_to_local(r.date);
    ASSERT_TRUE(local) << r.date;
    EXPECT_EQ(*local, base::DateTime::from_unix_local(1749601800.0));

    // An offset moves a fixed clock too: three days are 259200 seconds, so the next answer stands
    // for 1749861000.
    backend.service().clock().add_offset(86400.0 * 3);
    r = await<DateResult>(c, [&](auto done) { c.date_get(done); });
    EXPECT_EQ(base::DateTime::parse_iso_to_local(r.date), base::DateTime::from_unix_local(1749601800.0 + 86400 * 3));
}

TEST_P(ClientTest, StartFileNeedsNoSessionIsReadFromDiskAndCannotBeWritten) {
    Client c = backend.client();
    auto r = fetch(c, "INI_State.txt");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NE(r.bytes.find("Maint_flag,False"), std::string::npos);
    EXPECT_NE(r.bytes.find("GAME_ver,2050"), std::string::npos);

    // The file is changed behind the service's back, so the next fetch shows the new text only if
    // the service reads the disk again.
    ASSERT_TRUE(base::files::write_atomic(backend.service().start_file_path(), "Maint_flag,True\n"));
    EXPECT_EQ(fetch(c, "INI_State.txt").bytes, "Maint_flag,True\n");

    // Signed in first, so that the refusals below are about the file's name and not about a
    // lacking session.
    ASSERT_TRUE(sign_up(c, "player1").ok);
    for (const auto& r2 : {upload(c, "INI_State.txt", "Maint_flag,False\n"), remove_file(c, "INI_State.txt")}) {
        EXPECT_FALSE(r2.ok);
        EXPECT_EQ(r2.code, ErrorCode::Refused);
    }
    EXPECT_EQ(base::files::read(backend.service().start_file_path()), "Maint_flag,True\n");
}

TEST_P(ClientTest, SignUpSignsInAndTakenNamesAndBadPasswordsAreTold) {
    Client a = backend.client();
    EXPECT_FALSE(a.current_user());
    auto r = sign_up(a, "abcdefgh12345678", "pw-one");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.user.name, "abcdefgh12345678");
    ASSERT_TRUE(a.current_user());
    EXPECT_EQ(a.current_user()->name, "abcdefgh12345678");

    Client b = backend.client();
    auto taken = sign_up(b, "abcdefgh12345678", "other");
    EXPECT_FALSE(taken.ok);
    EXPECT_EQ(taken.code, ErrorCode::NameTaken);
    EXPECT_FALSE(b.current_user());

    // A wrong password, an unknown name and an empty password all get the same code, so the code
    // does not tell which of them it was.
    auto wrong = log_in(b, "abcdefgh12345678", "pw-two");
    EXPECT_EQ(wrong.code, ErrorCode::BadCredentials);
    EXPECT_EQ(log_in(b, "nobody", "pw-one").code, ErrorCode::BadCredentials);
    EXPECT_EQ(log_in(b, "abcdefgh12345678", "").code, ErrorCode::BadCredentials);
    EXPECT_FALSE(b.current_user());
    ASSERT_TRUE(log_in(b, "abcdefgh12345678", "pw-one").ok);
    EXPECT_EQ(b.current_user()->name, "abcdefgh12345678");

    Client c = backend.client();
    // Each pair breaks one rule and keeps the others: an empty name, a space in the name, an empty
    // password, a name of 65 characters. A failure here points to that one rule.
    for (const auto& [name, pw] : std::vector<std::pair<std::string, std::string>>{
             {"", "pw"}, {"has space", "pw"}, {"ok_name", ""}, {std::string(65, 'a'), "pw"}}) {
        auto bad = sign_up(c, name, pw);
        EXPECT_EQ(bad.code, ErrorCode::BadRequest) << name;
    }
}

TEST_P(ClientTest, SessionSurvivesRestartsAndOnlyHashesAreStored) {
    {
        // This client is gone before the restart, so the later one can know the session only from
        // the file in the state folder.
        Client c = backend.client(state_dir());
        ASSERT_TRUE(sign_up(c, "keeper", "correct horse").ok);
        ASSERT_TRUE(upload(c, "backup.json", "{save}").ok);
    }
    struct stat st {};
    ASSERT_EQ(::stat((state_dir() + "/backend_session.json").c_str(), &st), 0);
    // The file holds the token that opens the account, so nobody but its owner may read it. The
    // mask drops the file type bits that st_mode carries beside the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto stored = base::files::read(state_dir() + "/backend_session.json").value_or("");

    backend.restart();
    Client again = backend.client(state_dir());
    ASSERT_TRUE(again.current_user());
    EXPECT_EQ(again.current_user()->name, "keeper");
    EXPECT_EQ(fetch(again, "backup.json").bytes, "{save}");

    // Neither the password nor the session token is in the store in the clear.
    std::string store;
    // All files of the folder are joined, not just the database itself, so that a secret left in a
    // file beside it is found too.
    for (const auto& e : std::filesystem::directory_iterator(backend.root() + "/data/backend"))
        store += base::files::read(e.path().string()).value_or("");
    EXPECT_EQ(store.find("correct horse"), std::string::npos);
    auto at = stored.find("\"token\":\"");
    ASSERT_NE(at, std::string::npos);
    // `at` points to the opening quote of the key; the searched text is 9 characters long, so the
    // 64 characters of the token start at `at + 9`.
    std::string token = stored.substr(at + 9, 64);
    EXPECT_EQ(store.find(token), std::string::npos);
    // Finding the token's hash proves that the token was cut out correctly and that the search
    // sees the stored sessions; without it the check above could pass on a wrong substring.
    EXPECT_NE(store.find(secrets::sha256_hex(token)), std::string::npos);

    // Logging out must clear the file as well as the client's memory, or the new client below
    // would come up signed in.
    again.log_out();
    EXPECT_FALSE(again.current_user());
    EXPECT_FALSE(backend.client(state_dir()).current_user());
}

TEST_P(ClientTest, ARefusedSessionIsForgotten) {
    Client c = backend.client(state_dir());
    ASSERT_TRUE(sign_up(c, "stale").ok);
    // The server loses its data; the stored session no longer opens anything.
    std::filesystem::remove_all(backend.root() + "/data");
    // The data went while the service was still running; the restart opens an empty store in the
    // same place, one that knows neither the account nor its session.
    backend.restart();
    Client after = backend.client(state_dir());
    // The client takes its user from the state file without asking the server, so it counts as
    // signed in until a call is refused.
    ASSERT_TRUE(after.current_user());
    auto r = query(after, "stale");
    EXPECT_EQ(r.code, ErrorCode::NotSignedIn);
    // NotSignedIn makes the client drop the session in memory and on disk, so the next client on
    // this state folder does not start with it again.
    EXPECT_FALSE(after.current_user());
    EXPECT_FALSE(backend.client(state_dir()).current_user());
}

TEST_P(ClientTest, RecordsQueryOrdersAndDeletes) {
    Client c = backend.client();
    ASSERT_TRUE(sign_up(c, "owner").ok);
    std::vector<std::string> ids;
    // Saved out of date order, so that the order of saving cannot pass for the sorted one: ids[0]
    // is 2 January, ids[1] the 5th, ids[2] the 1st and ids[3] the 4th. Newest first is therefore
    // 1, 3, 0, 2.
    for (const char* date : {"20250102000000", "20250105000000", "20250101000000", "20250104000000"}) {
        auto r = save(c, {{"username", "owner"}, {"savedatafile", std::string("f") + date}, {"date", date}});
        ASSERT_TRUE(r.ok) << r.message;
        ids.push_back(r.id);
    }
    // Same account, another `username` and the latest date of all: if the filter did not work,
    // this record would come first in the query below.
    ASSERT_TRUE(save(c, {{"username", "someone"}, {"savedatafile", "x"}, {"date", "20990101000000"}}).ok);

    auto desc = query(c, "owner");
    ASSERT_TRUE(desc.ok) << desc.message;
    ASSERT_EQ(desc.records.size(), 4u);
    std::vector<std::string> order;
    for (const auto& rec : desc.records) order.push_back(rec.id);
    EXPECT_EQ(order, (std::vector<std::string>{ids[1], ids[3], ids[0], ids[2]}));
    const Record& newest = desc.records.front();
    EXPECT_EQ(newest.class_name, "Virelle_SaveData");
    EXPECT_EQ(newest.fields.at("savedatafile"), "f20250105000000");
    // Fields come back in the order they were saved.
    EXPECT_EQ(newest.fields.begin()->first, "username");

    auto asc = query(c, "owner", false);
    ASSERT_EQ(asc.records.size(), 4u);
    EXPECT_EQ(asc.records.front().id, ids[2]);

    ASSERT_TRUE(remove_record(c, ids[1]).ok);
    EXPECT_EQ(remove_record(c, ids[1]).code, ErrorCode::NotFound);
    // An id that is no number gets the same answer as one that is already deleted.
    EXPECT_EQ(remove_record(c, "not-a-number").code, ErrorCode::NotFound);
    EXPECT_EQ(query(c, "owner").records.front().id, ids[3]);
    EXPECT_TRUE(query(c, "nobody").records.empty());

    auto bad = await<SaveResult>(c, [&](auto done) { c.save_record("bad class", {{"a", "b"}}, done); });
    EXPECT_EQ(bad.code, ErrorCode::BadRequest);
    // Field names are checked like class names, so a name with a quote and SQL in it is a bad
    // request and not a part of the query.
    auto bad_field = await<RecordsResult>(c, [&](auto done) { c.query_records("C", "x' OR 1=1", "", "", true, done); });
    EXPECT_EQ(bad_field.code, ErrorCode::BadRequest);
}

TEST_P(ClientTest, EachAccountSeesOnlyItsOwnRecordsAndFiles) {
    Client a = backend.client();
    Client b = backend.client();
    ASSERT_TRUE(sign_up(a, "alice").ok);
    ASSERT_TRUE(sign_up(b, "bob").ok);
    auto id = save(a, {{"username", "alice"}, {"date", "1"}}).id;
    ASSERT_TRUE(upload(a, "mine.json", "alice's").ok);
    ASSERT_TRUE(upload(b, "mine.json", "bob's").ok);

    // Bob asking for Alice's user name finds nothing of hers.
    EXPECT_TRUE(query(b, "alice").records.empty());
    // Bob holds the right id and still gets NotFound, the same code as for a record that does not
    // exist.
    EXPECT_EQ(remove_record(b, id).code, ErrorCode::NotFound);
    EXPECT_EQ(query(a, "alice").records.size(), 1u);
    EXPECT_EQ(fetch(b, "mine.json").bytes, "bob's");
    // Both accounts use the same file name, so this deletion must take Bob's file and leave
    // Alice's.
    ASSERT_TRUE(remove_file(b, "mine.json").ok);
    EXPECT_EQ(fetch(a, "mine.json").bytes, "alice's");

    Client nobody = backend.client();
    // Result(...) cuts the file and record answers down to the part they share with the others, so
    // that all four fit in one list.
    for (const auto& r : {Result(fetch(nobody, "mine.json")), upload(nobody, "x.json", "x"),
                          remove_file(nobody, "mine.json"), Result(query(nobody, "alice"))})
        EXPECT_EQ(r.code, ErrorCode::NotSignedIn);
}

TEST_P(ClientTest, FilesRoundTripAndUnsafeNamesAreRefused) {
    Client c = backend.client();
    ASSERT_TRUE(sign_up(c, "filer").ok);
    // The length is given because the text has a zero byte in second place; without it the string
    // would end after "a". The six bytes also hold one that is not valid UTF-8 and a line end,
    // which must come back unchanged.
    const std::string binary("a\0b\xff\r\n", 6);
    ASSERT_TRUE(upload(c, "Virelle_SAVE-filer-20250101000000.json", binary).ok);
    EXPECT_EQ(fetch(c, "Virelle_SAVE-filer-20250101000000.json").bytes, binary);
    // Uploading to an existing name replaces its content, and an empty file still exists: fetching
    // it succeeds with no bytes, unlike the NotFound after the deletion.
    ASSERT_TRUE(upload(c, "Virelle_SAVE-filer-20250101000000.json", "").ok);
    auto empty = fetch(c, "Virelle_SAVE-filer-20250101000000.json");
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.bytes, "");
    ASSERT_TRUE(remove_file(c, "Virelle_SAVE-filer-20250101000000.json").ok);
    EXPECT_EQ(fetch(c, "Virelle_SAVE-filer-20250101000000.json").code, ErrorCode::NotFound);
    EXPECT_EQ(remove_file(c, "Virelle_SAVE-filer-20250101000000.json").code, ErrorCode::NotFound);
    // Space, &, ?, # and % have meanings of their own in a URL, and the first letters are not
    // ASCII; over HTTP the name must be escaped and restored to reach the same file.
    ASSERT_TRUE(upload(c, "名前 with spaces & ?#%.json", "ok").ok);
    EXPECT_EQ(fetch(c, "名前 with spaces & ?#%.json").bytes, "ok");

    // Refused are separators of both kinds, a leading dot, a control character and two dots in a
    // row, even inside a name such as "x..y".
    for (const std::string name : {"a/b", "..", "../store.sqlite3", "x..y", ".hidden", "back\\slash", "tab\tname"}) {
        auto up = upload(c, name, "x");
        EXPECT_FALSE(up.ok) << name;
        EXPECT_EQ(up.code, ErrorCode::Refused) << name;
        EXPECT_FALSE(fetch(c, name).ok) << name;
    }
    // One byte over the service's limit for a file.
    auto too_big = upload(c, "big.bin", std::string(backend.service().options().max_file_bytes + 1, 'x'));
    EXPECT_EQ(too_big.code, ErrorCode::TooLarge);
}

TEST_P(ClientTest, AssetPackServesFilesAndACatalogueWithSizesAndSums) {
    const std::string pack = backend.root() + "/pack";
    std::filesystem::create_directories(pack + "/Img/Item");
    ASSERT_TRUE(base::files::write_atomic(pack + "/Img/Item/GEM.png", "png-bytes"));
    ASSERT_TRUE(base::files::write_atomic(pack + "/catalogue.json", "{}"));
    // A link inside the pack that leads out of it, to the store. It must neither be listed nor
    // served.
    std::filesystem::create_symlink(backend.root() + "/data/backend/store.sqlite3", pack + "/escape");
    Client c = backend.client();

    auto cat = await<CatalogueResult>(c, [&](auto done) { c.asset_catalogue(done); });
    ASSERT_TRUE(cat.ok) << cat.message;
    ASSERT_EQ(cat.entries.size(), 2u);
    EXPECT_EQ(cat.entries[0].address, "Img/Item/GEM.png");
    EXPECT_EQ(cat.entries[0].size, 9);
    EXPECT_EQ(cat.entries[0].sha256, secrets::sha256_hex("png-bytes"));
    EXPECT_EQ(cat.entries[1].address, "catalogue.json");

    auto got = await<BytesResult>(c, [&](auto done) { c.fetch_asset("Img/Item/GEM.png", done); });
    EXPECT_EQ(got.bytes, "png-bytes");
    // The link out of the pack is answered just like an address that is not there.
    for (const std::string address : {"Img/Item/NONE.png", "escape"}) {
        auto r = await<BytesResult>(c, [&](auto done) { c.fetch_asset(address, done); });
        EXPECT_EQ(r.code, ErrorCode::NotFound) << address;
    }
    for (const std::string address : {"../data/backend/store.sqlite3", "Img/../../x", "/etc/passwd"}) {
        auto r = await<BytesResult>(c, [&](auto done) { c.fetch_asset(address, done); });
        EXPECT_FALSE(r.ok) << address;
        // When the machine's file cannot be read, "?" stands in for it; an empty string would
        // equal the empty bytes of a failed answer and fail the test for no reason.
        EXPECT_NE(r.bytes, base::files::read("/etc/passwd").value_or("?")) << address;
    }
}

TEST_P(ClientTest, InjectedFailuresAndSilenceBecomeErrorsExactlyOnce) {
    Client c = backend.client();
    // Just the next two calls of this kind fail; the third, after the loop, is answered as usual.
    backend.service().faults().fail_next(CallKind::Time, 2);
    for (int i = 0; i < 2; ++i) {
        auto r = await<DateResult>(c, [&](auto done) { c.date_get(done); });
        EXPECT_EQ(r.code, ErrorCode::Unavailable);
    }
    EXPECT_TRUE(await<DateResult>(c, [&](auto done) { c.date_get(done); }).ok);

    // A silenced kind gets no answer at all, so the client has to give the call up by its own
    // clock.
    backend.service().faults().silence(CallKind::StartFile);
    int answers = 0;
    BytesResult got;
    c.fetch_file("INI_State.txt", [&](const BytesResult& r) {
        ++answers;
        got = r;
    });
    // Other calls still answer while one kind is silent.
    EXPECT_TRUE(await<DateResult>(c, [&](auto done) { c.date_get(done); }).ok);
    // The clock is the test's own, so no real time passes. The call was made at 1000.0: at 1007.9
    // it still waits, and at 1008.1 it has timed out.
    backend.now += 7.9;
    for (int i = 0; i < 20; ++i) c.poll();
    EXPECT_EQ(answers, 0);
    backend.now += 0.2;
    c.poll();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(got.code, ErrorCode::Timeout);
    // With the service answering again, more polls must not bring a second answer to the call that
    // already ended in a timeout.
    backend.service().faults().clear();
    for (int i = 0; i < 20; ++i) c.poll();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(c.pending(), 0u);
    EXPECT_TRUE(fetch(c, "INI_State.txt").ok);
}

TEST_P(ClientTest, AnswersComeOnlyFromPollAndCallsMadeInACallbackWaitForTheNext) {
    Client c = backend.client();
    int first = 0, second = 0;
    for (int i = 0; i < 5; ++i) {
        c.date_get([&](const DateResult& r) {
            EXPECT_TRUE(r.ok);
            // Only the first of the five answers makes a further call, from inside poll(), so
            // `second` can reach 1 and no more.
            if (++first == 1) c.date_get([&](const DateResult&) { ++second; });
        });
    }
    EXPECT_EQ(first, 0);
    ASSERT_TRUE(poll_until(c, [&] { return first == 5; }));
    // In-process, one poll hands over all five answers, and the call made in the callback must
    // wait for the next poll. Over HTTP the five may be spread over several polls, so the further
    // call may already be answered here.
    if (backend.via() == Via::Local) {
        EXPECT_EQ(second, 0);
    }
    ASSERT_TRUE(poll_until(c, [&] { return second == 1; }));
    // Extra polls would bring out an answer delivered twice.
    for (int i = 0; i < 10; ++i) c.poll();
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 1);
}

INSTANTIATE_TEST_SUITE_P(Transports, ClientTest, ::testing::Values(Via::Local, Via::Http),
                         [](const auto& p) { return p.param == Via::Local ? "InProcess" : "Http"; });

}  // namespace
}  // namespace backend_test

namespace backend_test {
namespace {

TEST(LogInLimit, ASuccessClearsTheNamesFailuresAndARefusalEndsWithItsWindow) {
    const std::string root = temp_folder();
    {
        // Few password iterations keep each log-in quick, so that the whole sequence up to the
        // refusal fits in the window of one second.
        Service service({.folder = root + "/backend",
                         .password_iterations = 1000,
                         .failed_log_ins_per_account = 3,
                         .failed_log_in_window_seconds = 1});
        Client c = Client::local(service);
        auto log_in = [&](const std::string& name, const std::string& pw) {
            return await<UserResult>(c, [&](auto done) { c.log_in(name, pw, done); }).code;
        };
        ASSERT_TRUE((await<UserResult>(c, [&](auto done) { c.sign_up("limited", "right", done); }).ok));
        // The right password after two failures sets the count back, so the three wrong ones that
        // follow are all still checked. Had the first two been kept, the last would already be
        // refused as TooManyAttempts.
        for (const char* pw : {"wrong", "wrong", "right", "wrong", "wrong", "wrong"})
            EXPECT_EQ(log_in("limited", pw), std::string(pw) == "right" ? ErrorCode::None : ErrorCode::BadCredentials);
        // Three failures in the window lock the name, so even the right password is refused until
        // the window has passed.
        EXPECT_EQ(log_in("limited", "right"), ErrorCode::TooManyAttempts);
        // Names no account can have are not kept, so they cannot fill the table (an address counts them instead).
        for (int i = 0; i < 5; ++i) EXPECT_EQ(log_in(std::string(70, 'n'), "wrong"), ErrorCode::BadCredentials);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        EXPECT_EQ(log_in("limited", "right"), ErrorCode::None);
    }
    std::error_code ec;
    // The block above has ended, so the service no longer uses the folder when it is removed.
    std::filesystem::remove_all(root, ec);
}

}  // namespace
}  // namespace backend_test

namespace backend_test {
namespace {

// A server on a loopback port whose connections each answer so many requests and then close on the next without a
// word (`answered[i]` for the i-th connection; those past the list answer all). Bounded: it gives up once stopped.
class DyingConnections {
public:
    // The port is left at 0, so the system picks a free one, and getsockname() reads it back.
    // Listening begins before the thread starts, so a client can connect as soon as the
    // constructor returns.
    explicit DyingConnections(std::vector<int> answered) : answered_(std::move(answered)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("cannot listen");
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~DyingConnections() {
        // The flag goes up first, so that the thread leaves its wait within one poll of 50 ms; the
        // listener is closed only after the join, when the thread no longer uses it.
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int connections() const { return accepted_; }

private:
    // Waits at most 200 times 50 ms, ten seconds, and gives up early when the server is being
    // stopped. A closed connection counts as readable too; the recv() after it tells the
    // difference.
    bool readable(int fd) const {
        for (int i = 0; i < 200 && !stopping_; ++i) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) return true;
        }
        return false;
    }
    // Reads one request's head; false when none comes.
    bool read_head(int fd) const {
        std::string got;
        char buf[4096];
        while (got.find("\r\n\r\n") == std::string::npos) {
            if (!readable(fd)) return false;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            got.append(buf, static_cast<std::size_t>(n));
        }
        return true;
    }
    // Serves one connection at a time: the next is accepted only when the one before has ended.
    // The loop ends on stopping or when nobody connects for ten seconds.
    void run() {
        while (readable(listener_)) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            const std::size_t index = static_cast<std::size_t>(accepted_++);
            const int answers = index < answered_.size() ? answered_[index] : 1000;
            for (int i = 0; read_head(fd); ++i) {
                // The head of the next request has been read by now, so the connection dies with
                // that request unanswered. With 0 answers it dies on its very first request.
                if (i == answers) break;
                // The length matches the six letters of the body, and nothing asks to close, so an
                // HTTP/1.1 client keeps the connection for its next request.
                const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nanswer";
                ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            ::close(fd);
        }
    }
    std::vector<int> answered_;
    int listener_ = -1;
    int port_ = 0;
    // These two are shared between the server's thread and the test's, hence atomic.
    std::atomic<bool> stopping_ = false;
    std::atomic<int> accepted_ = 0;
    std::thread thread_;
};

Response exchange(HttpTransport& transport, Transport::Id id, Request request) {
    transport.send(id, std::move(request));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        transport.pump();
        if (auto answer = transport.next_answer()) return answer->second;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // No answer in ten seconds gives -1, to be told apart from the status 0 that the transport
    // gives when a connection fails.
    return {.status = -1};
}

// libcurl itself sends a request once more on a fresh connection when a kept one dies under it. When that one dies
// too (a server going down and up again), a read is tried once more, and a write is not sent a third time.
TEST(HttpTransport, AReadIsTriedOnceMoreWhenItsConnectionDiesAndAWriteIsNot) {
    for (const Method method : {Method::Get, Method::Post}) {
        SCOPED_TRACE(method == Method::Get ? "GET" : "POST");
        // The first connection answers one request and dies on the second, the next dies on its
        // first, and those after them answer.
        DyingConnections server({1, 0});
        HttpTransport transport(server.url());
        // Uses up the first connection's only answer and leaves it open, so the second request
        // goes out on a kept connection that is about to die.
        EXPECT_EQ(exchange(transport, 1, {.method = Method::Get, .path = "/script/Date_get.js"}).status, 200);
        const Response second =
            exchange(transport, 2, {.method = method, .path = "/records", .body = method == Method::Get ? "" : "{}"});
        if (method == Method::Get) {
            EXPECT_EQ(second.status, 200) << second.body;
            EXPECT_EQ(second.body, "answer");
            // Three connections: the kept one, libcurl's own resend, and the transport's further
            // try, which is answered.
            EXPECT_EQ(server.connections(), 3);
        } else {
            // A write whose connection died may have been carried out already, so the transport
            // reports the failure instead of risking it again; the server has seen only the kept
            // connection and libcurl's resend.
            EXPECT_EQ(second.status, 0);
            EXPECT_EQ(server.connections(), 2);
        }
    }
}

}  // namespace
}  // namespace backend_test
