/*
 * Tests a key-value credential store kept in a JSON file, and salted password hashes that carry
 * their own scheme name and iteration count. The store is checked through the real file, in a
 * temporary folder that the test removes at its end.
 */
#include <sys/stat.h>

#include "backend/credentials.h"
#include "backend/password.h"
#include "backend_fixture.h"
#include "base/files.h"
#include "base/strings.h"

namespace backend_test {
namespace {

TEST(CredentialStore, KeepsValuesInAPrivateFileAcrossInstances) {
    const std::string dir = temp_folder();
    const std::string path = dir + "/creds/credentials.json";
    {
        CredentialStore store(path);
        EXPECT_FALSE(store.get("BAAS_UserName"));
        ASSERT_TRUE(store.set("BAAS_UserName", "abcdefghijklmnop"));
        ASSERT_TRUE(store.set("BAAS_PassWord", "qrstuvwxyz123456"));
    }
    // The first store is gone by now, so these values can only come from the file.
    CredentialStore again(path);
    EXPECT_EQ(again.get("BAAS_UserName"), "abcdefghijklmnop");
    EXPECT_EQ(again.get("BAAS_PassWord"), "qrstuvwxyz123456");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // st_mode also holds the file type; the mask leaves the permission bits, here read and write
    // for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(again.erase("BAAS_PassWord"));
    EXPECT_FALSE(again.get("BAAS_PassWord"));
    EXPECT_TRUE(again.get("BAAS_UserName"));

    // A damaged file reads as empty rather than failing.
    ASSERT_TRUE(base::files::write_atomic(path, "{not json"));
    // The same instance returned this name just above, so it must notice that the file was
    // replaced beneath it.
    EXPECT_FALSE(again.get("BAAS_UserName"));
    ASSERT_TRUE(again.set("k", "v"));
    EXPECT_EQ(again.get("k"), "v");
    std::filesystem::remove_all(dir);
}

TEST(Passwords, SaltedSlowHashesVerifyOnlyTheirPassword) {
    const std::string a = secrets::hash_password("pw", 1000);
    const std::string b = secrets::hash_password("pw", 1000);
    EXPECT_NE(a, b);  // salted
    EXPECT_TRUE(base::starts_with(a, "pbkdf2-sha256$1000$"));
    EXPECT_EQ(a.find("pw$"), std::string::npos);
    EXPECT_TRUE(secrets::verify_password("pw", a));
    EXPECT_FALSE(secrets::verify_password("pW", a));
    EXPECT_FALSE(secrets::verify_password("", a));
    // Malformed records must give false, not throw: missing fields, a zero count, one too large
    // for 32 bits, characters outside base64, another scheme.
    for (const char* stored : {"", "pw", "pbkdf2-sha256$0$AAAA$AAAA", "pbkdf2-sha256$99999999999$AAAA$AAAA",
                               "pbkdf2-sha256$10$!!!!$AAAA", "md5$1$AAAA$AAAA"})
        EXPECT_FALSE(secrets::verify_password("pw", stored)) << stored;
}

}  // namespace
}  // namespace backend_test
