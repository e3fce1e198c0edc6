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
        using Reader = std::unique_ptr<Store::FileReader>;
        const auto piece = [&](const Reader& reader) {
            std::string out;
            return reader->read(0, 64, out) ? out : std::string("(stopped)");
        };
        const auto open = [&](const char* name) {
            Reader reader = store.open_file(owner, name);
            EXPECT_TRUE(reader) << name;
            return reader;
        };

        // Two readers of one file; the first is done before the file is written again with as many bytes.
        Reader done = open("save.dat"), still = open("save.dat"), other = open("other.dat");
        EXPECT_EQ(piece(done), "first");
        done.reset();
        EXPECT_EQ(piece(still), "first") << "one reader done cuts off the other";
        store.put_file(owner, "save.dat", "again");
        EXPECT_EQ(piece(still), "(stopped)") << "the reader still on it is sent the new bytes";
        EXPECT_EQ(piece(other), "other");
        Reader after = open("save.dat");
        EXPECT_EQ(piece(after), "again");

        // Deleted and made again under its name.
        store.delete_file(owner, "save.dat");
        store.put_file(owner, "save.dat", "third");
        EXPECT_EQ(piece(after), "(stopped)");
        still.reset();
        after.reset();
        other.reset();
        EXPECT_EQ(piece(open("save.dat")), "third");
        EXPECT_FALSE(store.open_file(owner, "none.dat"));
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace backend_test
