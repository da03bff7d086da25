/*
 * Checks the strict parser that fills a rapidjson document, and the writer that builds indented
 * text in a caller's string. Reading is tested on escapes, malformed input and extreme nesting;
 * writing on the exact bytes produced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/Json.h"

using engine::platform::JsonWriter;
using engine::platform::ParseJson;

TEST(Json, ReadsStrictJson) {
    rapidjson::Document doc;
    std::string error;
    ASSERT_TRUE(ParseJson("\xEF\xBB\xBF{\"b\": \"x\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\", \"n\": [1, -2, 3.5]}", doc, error))
        << error;
    EXPECT_EQ(std::string(doc["b"].GetString(), doc["b"].GetStringLength()), "x\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(doc["n"][2].GetDouble(), 3.5);

    const std::string bad[] = {
        "", " ", "{", "[1,]", "[1 2]", "{\"a\" 1}", "{\"a\":}", "{a:1}", "01", "1.", ".5", "-", "1e", "+1",
        "tru", "nul", "\"abc", "\"\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\udc00\"", "\"a\nb\"", "\"\xC3\"",
        "\"\xED\xA0\x80\"", "\"\xF8\x88\x80\x80\x80\"", "[1] x", "NaN", "[Infinity]", "{\"a\":1,}",
        "[\"\\\\\", \"\\udfff\"]", std::string("{}\0{}", 5), "[1e400]",
    };
    for (const auto& text : bad) {
        EXPECT_FALSE(ParseJson(text, doc, error)) << text;
        EXPECT_NE(error.find("at byte"), std::string::npos) << text;
        // The document is reused, so a failed parse must also clear what an earlier one left.
        EXPECT_TRUE(doc.IsNull()) << text;
    }
    // An escaped backslash before "udc00" is plain text, not an escape.
    EXPECT_TRUE(ParseJson("[\"\\\\udc00\"]", doc, error)) << error;

    // However deep the nesting, reading and releasing it takes no recursion.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_TRUE(ParseJson(deep, doc, error)) << error;
}

TEST(Json, WriterFormsNamesAndNumbers) {
    std::string out = "old text";
    {
        // The inner scope ends the writer's life before the string is compared.
        JsonWriter w(out);
        w.StartObject();
        // A control character is escaped, while the invalid byte FF becomes the replacement
        // character, EF BF BD.
        w.Key("a\x01\xFF");
        w.Double(0.5);
        w.Key("nan");
        w.Double(NAN);
        w.Key("list");
        w.StartArray();
        w.EndArray();
        w.EndObject();
    }
    EXPECT_EQ(out, "{\n    \"a\\u0001\xEF\xBF\xBD\": 0.5,\n    \"nan\": null,\n    \"list\": []\n}");
}
