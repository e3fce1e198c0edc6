/*
 * Checks the save file format from the cipher and base64 helpers up to SaveContainer, which keeps
 * keys in order with their values as text and turns them into a file and back. The container reads
 * the global SAVE_CRYPT_flag to choose between plain JSON and enciphered text, so every container
 * test sets it first. The last test also opens a written file with the openssl command line, which
 * shows that the format does not depend on this code's own reader.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "log_sink.h"
#include "record/common/game_define.h"
#include "record/save_cipher.h"
#include "record/save_container.h"
#include "record/settings.h"

using record::SaveContainer;

namespace {

// Gives an empty folder under the system's temporary path. The process id keeps test runs at the
// same time apart, and the caller removes the folder when done.
std::string temp_dir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("virelle_record_" + std::string(name) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Two lowercase digits per byte, as openssl takes a key: "a" becomes "61". The loop variable is
// unsigned because a negative char would print as eight digits and be cut by the three-byte
// buffer.
std::string hex(std::string_view s) {
    std::string out;
    char buf[3];
    for (unsigned char c : s) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        out += buf;
    }
    return out;
}

}  // namespace

// AES-128 in CBC mode takes a 16-byte key and a 16-byte vector. The version number 2050 is also
// the one in the save file's name.
TEST(SaveCipher, KeyAndVectorAreSixteenLowercaseLettersFromTheSettings) {
    const auto& s = record::settings();
    for (const auto* t : {&s.save_key, &s.save_iv}) {
        ASSERT_EQ(t->size(), 16u);
        for (char c : *t) EXPECT_TRUE(c >= 'a' && c <= 'z');
    }
    EXPECT_NE(s.save_key, s.save_iv);
    EXPECT_EQ(record::version_number(s.app_version), 2050);
}

// Zero padding fills up to the next 16 bytes and adds nothing to a text that already fits: 32
// stays 32, and 33 becomes 48. Decryption leaves the zeros in place, so removing them is up to the
// caller.
TEST(SaveCipher, ZeroPaddingAndBase64RoundTrip) {
    const auto& s = record::settings();
    auto c32 = record::cipher::encrypt_zero_padded(std::string(32, 'x'), s.save_key, s.save_iv);
    auto c33 = record::cipher::encrypt_zero_padded(std::string(33, 'x'), s.save_key, s.save_iv);
    ASSERT_TRUE(c32 && c33);
    EXPECT_EQ(c32->size(), 32u);
    EXPECT_EQ(c33->size(), 48u);
    auto plain = record::cipher::decrypt_no_padding(*c33, s.save_key, s.save_iv);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, std::string(33, 'x') + std::string(15, '\0'));
    // 40 bytes are not a whole number of 16-byte blocks, so there is no result.
    EXPECT_FALSE(record::cipher::decrypt_no_padding(c33->substr(0, 40), s.save_key, s.save_iv));

    // Lengths 0 to 6 cover each case of base64 padding, and the added newline stands for the one
    // that ends a save file.
    for (std::string t : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
        auto enc = record::cipher::base64_encode(t);
        EXPECT_EQ(record::cipher::base64_decode(enc + "\n"), t);
    }
    EXPECT_EQ(record::cipher::base64_encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(record::cipher::base64_decode("Zm9v\r\nYg=="), "foob");
    // Refused are a character outside the alphabet, a length that is no multiple of four, and data
    // after the padding.
    EXPECT_FALSE(record::cipher::base64_decode("Zm9*"));
    EXPECT_FALSE(record::cipher::base64_decode("Zm9vY"));
    EXPECT_FALSE(record::cipher::base64_decode("Zg==Zg=="));
}

// Also fixes how stored text converts on reading: the default is used only for a missing key,
// while text that does not parse gives 0 or false.
TEST(SaveContainer, PlainFileLayoutOrderAndReads) {
    GAME_define::SAVE_CRYPT_flag = false;
    SaveContainer c;
    c.put_text("a", "1");
    c.put_text("b", "x");
    c.put_text("a", "1");  // a second put keeps the first position
    EXPECT_EQ(c.encode(), "\xEF\xBB\xBF{\"keys\":[\"a\",\"b\"],\"values\":[\"1\",\"x\"]}\n");

    c.put_bool("t", true);
    c.put_text("f", "false");
    c.put_text("n", "12a");
    c.put_text("m", " -7 ");
    c.put_float("h", 0.5f);
    c.put_float("tiny", 0.00001f);
    EXPECT_TRUE(c.read_bool("t", false));
    EXPECT_FALSE(c.read_bool("f", true));
    // "x" is no boolean, and the result is false rather than the default true.
    EXPECT_FALSE(c.read_bool("b", true));
    EXPECT_EQ(c.read_int("n", 5), 0);
    EXPECT_EQ(c.read_int("missing", 5), 5);
    // Spaces around a number are ignored.
    EXPECT_EQ(c.read_int("m", 5), -7);
    EXPECT_EQ(c.read_text("h", ""), "0.5");
    EXPECT_EQ(c.read_text("tiny", ""), "1E-05");
    EXPECT_FLOAT_EQ(c.read_float("tiny", 3), 0.00001f);
    EXPECT_THROW(c.put_text("", "x"), std::invalid_argument);
    EXPECT_THROW(c.read_int("", 0), std::invalid_argument);
    EXPECT_FALSE(c.contains(""));

    std::vector<std::string> warnings;
    const test_support::ScopedLogSink sink([&](base::log::Level, std::string_view m) { warnings.emplace_back(m); });
    // A missing list gives null and logs one warning naming the key.
    EXPECT_EQ(c.read_list_text("nolist"), nullptr);
    base::log::set_sink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "指定されたセーブ項目が見つかりませんでした[nolist]");
}

// A decode that fails must leave the container as it was, so "keep" has to survive each throw.
TEST(SaveContainer, DamageFailsAndKeepsTheMap) {
    GAME_define::SAVE_CRYPT_flag = false;
    SaveContainer c;
    c.put_text("keep", "1");
    // The three texts are damaged by a repeated key, a missing closing brace and a value that is a
    // number instead of text.
    EXPECT_THROW(c.decode("{\"keys\":[\"a\",\"a\"],\"values\":[\"1\",\"2\"]}"), record::SaveError);
    EXPECT_THROW(c.decode("{\"keys\":[\"a\"],\"values\":[\"1\"]"), record::SaveError);
    EXPECT_THROW(c.decode("{\"keys\":[\"a\"],\"values\":[1]}"), record::SaveError);
    EXPECT_EQ(c.keys(), std::vector<std::string>{"keep"});
    // Keys without values (or values without keys) are damage too, not a shorter file.
    EXPECT_THROW(c.decode("{\"keys\":[\"a\",\"b\",\"c\"],\"values\":[\"1\",\"2\"]}"), record::SaveError);
    EXPECT_THROW(c.decode("{\"keys\":[\"a\"],\"values\":[\"1\",\"2\"]}"), record::SaveError);
    EXPECT_EQ(c.keys(), std::vector<std::string>{"keep"});

    GAME_define::SAVE_CRYPT_flag = true;
    EXPECT_THROW(c.decode("\xEF\xBB\xBFnot base64!\n"), record::SaveError);
    // This is valid base64, but its 5 bytes cannot be a whole cipher block.
    EXPECT_THROW(c.decode("\xEF\xBB\xBF" + record::cipher::base64_encode("short") + "\n"), record::SaveError);
}

TEST(SaveContainer, EncipheredFileDecryptsWithOpenSsl) {
    GAME_define::SAVE_CRYPT_flag = true;
    const std::string dir = temp_dir("openssl");
    SaveContainer c;
    c.put_text("cafe_name", "翠環カフェ(仮)");
    c.put_int("gem", 1234);
    c.put_list("New_flag", "[false,true]");
    const std::string path = dir + "/Virelle_save_000002050.bin";
    c.save(path);

    auto bytes = base::files::read(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes->back(), '\n');

    const auto& s = record::settings();
    // tail skips the three bytes of the byte order mark. The option -nopad is needed because the
    // text is filled with zeros, and -a -A reads the base64 as one line.
    const std::string cmd = "tail -c +4 '" + path + "' | openssl enc -d -aes-128-cbc -nopad -a -A -K " +
                            hex(s.save_key) + " -iv " + hex(s.save_iv) + " 2>/dev/null";
    std::FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    while (auto n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // The status is that of openssl, the last command in the pipe, so the test needs that program
    // installed.
    ASSERT_EQ(::pclose(p), 0);
    while (!out.empty() && out.back() == '\0') out.pop_back();
    // A list is stored as text inside the JSON, wrapped in an object under "target", hence the
    // doubled escapes.
    EXPECT_EQ(out,
              "{\"keys\":[\"cafe_name\",\"gem\",\"New_flag\"],\"values\":[\"翠環カフェ(仮)\",\"1234\","
              "\"{\\\"target\\\":[false,true]}\"]}");

    SaveContainer back;
    back.load(path);
    EXPECT_EQ(back.read_text("cafe_name", ""), "翠環カフェ(仮)");
    EXPECT_EQ(back.read_int("gem", 0), 1234);
    ASSERT_NE(back.read_list_text("New_flag"), nullptr);

    // Loading a file that does not exist throws nothing and empties the container, unlike a failed
    // decode, which keeps the old entries.
    back.load(dir + "/missing.bin");
    EXPECT_TRUE(back.keys().empty());
    std::filesystem::remove_all(dir);
}
