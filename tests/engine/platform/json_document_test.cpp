/*
 * Checks the JSON parser from three sides: values read back with the right type, malformed text
 * refused with an error message, and results equal to those of nlohmann::json. A test parses into
 * a JsonDocument and then reads through root().
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonDocument.h"

using engine::platform::JsonDocument;

// Number kinds follow the spelling and the range: 1e2 is a float although it is whole,
// 18446744073709551615 still fits an unsigned 64-bit integer, and the twenty nines fall back to a
// float.
TEST(JsonDocument, ReadsValuesAndMembers) {
    JsonDocument doc;
    std::string error;
    // The raw string passes the backslashes through, so the parser itself has to resolve the
    // escapes.
    ASSERT_TRUE(doc.Parse(R"( {"a": [1, -2, 3.5, 1e2, 18446744073709551615, 99999999999999999999],
        "b": "x\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00", "c": true, "d": false, "e": null, "f": {}, "g": [], "a2": 0} )",
                          error))
        << error;
    auto root = doc.root();
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root.size(), 8u);
    EXPECT_EQ(root.key(1), "b");
    auto a = root.find("a").value();
    ASSERT_EQ(a.size(), 6u);
    EXPECT_TRUE(a[0].is_number_unsigned());
    EXPECT_EQ(a[0].AsInt64(), 1);
    EXPECT_TRUE(a[1].is_number_integer());
    EXPECT_FALSE(a[1].is_number_unsigned());
    EXPECT_EQ(a[1].AsInt64(), -2);
    EXPECT_TRUE(a[2].is_number_float());
    EXPECT_EQ(a[2].AsDouble(), 3.5);
    EXPECT_TRUE(a[3].is_number_float());
    EXPECT_EQ(a[4].AsUInt64(), 18446744073709551615ull);
    EXPECT_TRUE(a[5].is_number_float());  // past 64 bits
    EXPECT_EQ(root.find("b")->AsString(), "x\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_TRUE(root.find("c")->AsBool());
    EXPECT_TRUE(root.find("d")->is_boolean());
    EXPECT_TRUE(root.find("e")->is_null());
    EXPECT_TRUE(root.find("f")->is_object());
    EXPECT_EQ(root.find("g")->size(), 0u);
    EXPECT_FALSE(root.find("zz").has_value());
    EXPECT_FALSE(a.find("x").has_value());  // not an object
}

// Besides broken syntax, the list covers lone surrogates, a raw newline inside a string and
// malformed UTF-8 bytes.
TEST(JsonDocument, RejectsWhatIsNotJson) {
    const char* bad[] = {
        "", " ", "{", "[1,]", "[1 2]", "{\"a\" 1}", "{\"a\":}", "{a:1}", "01", "1.", ".5", "-", "1e", "+1",
        "tru", "nul", "\"abc", "\"\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\udc00\"", "\"a\nb\"", "\"\xC3\"",
        "\"\xED\xA0\x80\"", "\"\xF8\x88\x80\x80\x80\"", "[1] x", "NaN", "[Infinity]", "{\"a\":1,}",
    };
    for (const char* text : bad) {
        JsonDocument doc;
        std::string error;
        EXPECT_FALSE(doc.Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // The brackets balance, so depth alone can cause the refusal; the limit lies somewhere from
    // 200 to 299 levels.
    std::string deep(300, '[');
    deep += std::string(300, ']');
    JsonDocument doc;
    std::string error;
    EXPECT_FALSE(doc.Parse(deep, error));
    EXPECT_NE(error.find("nesting too deep"), std::string::npos);
    std::string fine(200, '[');
    fine += std::string(200, ']');
    // The same document is used again, so a failed parse must not spoil the next one.
    EXPECT_TRUE(doc.Parse(fine, error)) << error;
}

TEST(JsonDocument, AgreesWithTheGeneralLibraryOnTextsAndNumbers) {
    const char* texts[] = {R"("plain")", R"("\u0041\u00DF\u6771")", R"("tab\there")", R"(-0)", R"(1.5e-3)", R"(123456789)"};
    for (const char* text : texts) {
        JsonDocument doc;
        std::string error;
        ASSERT_TRUE(doc.Parse(text, error)) << text;
        const auto general = nlohmann::json::parse(text);
        if (general.is_string()) {
            EXPECT_EQ(doc.root().AsString(), general.get<std::string>()) << text;
        } else {
            // Integers are compared as doubles too, and since -0 equals 0 the sign of zero is not
            // checked.
            EXPECT_EQ(doc.root().AsDouble(), general.get<double>()) << text;
        }
    }
}
