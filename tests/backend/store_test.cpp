// The store's files read piece by piece while they are sent.
#include "backend/store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "backend_fixture.h"

namespace backend_test {
namespace {

TEST(Store, AFileReadInPiecesStopsOnceItsNameIsWrittenOrDeletedForEveryoneStillReadingIt) {
    const std::string dir = temp_folder();
    {
        Store store(dir + "/store.sqlite");
        const std::int64_t owner = store.create_user("reader", "hash").value();
        store.put_file(owner, "save.dat", "first");
        store.put_file(owner, "other.dat", "other");
        const auto piece = [&](const Store::FileSpot& spot) {
            std::string out;
            return store.read_file_piece(spot, 0, 64, out) ? out : std::string("(stopped)");
        };
        const auto find = [&](const char* name) { return store.find_file(owner, name).value(); };

        // Two readers of one file; the first is done before the file is written again with as many bytes.
        const auto done = find("save.dat"), still = find("save.dat"), other = find("other.dat");
        EXPECT_EQ(piece(done), "first");
        store.forget_file(done);
        EXPECT_EQ(piece(still), "first") << "one reader done cuts off the other";
        store.put_file(owner, "save.dat", "again");
        EXPECT_EQ(piece(still), "(stopped)") << "the reader still on it is sent the new bytes";
        EXPECT_EQ(piece(other), "other");
        const auto after = find("save.dat");
        EXPECT_EQ(piece(after), "again");

        // Deleted and made again under its name.
        store.delete_file(owner, "save.dat");
        store.put_file(owner, "save.dat", "third");
        EXPECT_EQ(piece(after), "(stopped)");
        for (const auto& spot : {still, after, other}) store.forget_file(spot);
        const auto fresh = find("save.dat");
        EXPECT_EQ(piece(fresh), "third");
        store.forget_file(fresh);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace backend_test
