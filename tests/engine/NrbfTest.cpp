/*
 * Checks the reading and writing of MS-NRBF streams. A sample graph goes through the Writer to
 * bytes, through the Reader back to a graph, and is then looked at with ClassView and ListItems.
 * The same bytes, cut short, corrupted or read with other options, serve the failure tests, while
 * streams the Writer would not make are put together by hand with Bytes. Errors are compared as
 * text, so a change of wording in the reader, writer or views shows up here.
 */
#include "engine/serialization/Nrbf.h"
#include "engine/serialization/NrbfList.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfView.h"
#include "engine/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using namespace engine::nrbf;
using engine::DateTime;
using engine::DateTimeKind;

const std::string kLib = "Test.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Bytes written by hand, for streams our writer would never make.
class Bytes {
  public:
    // The appenders return the object itself, so a stream reads as one chain in the order of its
    // bytes.
    Bytes& U8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    // Copies the value in the machine's own byte order. The format is little-endian, so the
    // streams are right on a little-endian machine.
    Bytes& I32(int32_t v) {
        uint8_t raw[4];
        std::memcpy(raw, &v, 4);
        b.insert(b.end(), raw, raw + 4);
        return *this;
    }
    // The format stores string lengths in groups of seven bits, so a single length byte is right
    // only up to 127 bytes. Longer text would need more length bytes.
    Bytes& Str(const std::string& s) {
        U8(static_cast<uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Record type 0, then the root id, the header id -1 and the version as major 1, minor 0: 17
    // bytes in all.
    Bytes& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& Library(int32_t id) { return U8(12).I32(id).Str(kLib); }
    /// A class "Node" with one member "next" of type Object.
    Bytes& NodeClass(int32_t id) {
        // Record type 5 with its id, name, member count, member name, member type 2 and library
        // id. Library 100 must be declared earlier in the stream. The value of "next" is not
        // written here, so the caller has to append a record for it.
        return U8(5).I32(id).Str("Node").I32(1).Str("next").U8(2).I32(100);
    }
    std::vector<uint8_t> b;
};

/// A graph with each kind of thing the save files hold.
Graph SampleGraph() {
    Graph g;
    // Adds one Item to the graph and returns its reference, so the same object can be put in more
    // than one place.
    auto item = [&](int32_t n, std::string name) {
        ClassObject c{"Item", kLib, {}};
        c.Add("id", TypeInfo::Primitive(PrimitiveType::Int32), n)
            .Add("name", TypeInfo::String(), std::move(name));
        return g.Add(std::move(c));
    };
    // The second name is empty and the third takes several bytes per character, so that string
    // lengths are tested in bytes. The first item is used again below as the root's "first"
    // member.
    std::vector<Value> items = {item(1, "ruby"), item(2, ""), item(3, "红宝石")};
    const ObjectRef list = AddList(g, ListType::OfClass("Item", kLib), items);
    const ObjectRef ints = AddList(g, ListType::OfInt32(), {int32_t{4}, int32_t{-5}});
    ClassObject root{"Root", kLib, {}};
    // Each member gives its declared type beside its value, and the two have to agree or the
    // Writer refuses the graph. The null string and the int held in an Object member cover values
    // whose declared type does not say what is stored.
    root.Add("b", TypeInfo::Primitive(PrimitiveType::Boolean), true)
        .Add("i", TypeInfo::Primitive(PrimitiveType::Int32), int32_t{-7})
        .Add("l", TypeInfo::Primitive(PrimitiveType::Int64), int64_t{1} << 40)
        .Add("f", TypeInfo::Primitive(PrimitiveType::Single), 0.1f)
        .Add("d", TypeInfo::Primitive(PrimitiveType::Double), 2.5)
        .Add("u8", TypeInfo::Primitive(PrimitiveType::Byte), uint8_t{200})
        .Add("t", TypeInfo::Primitive(PrimitiveType::DateTime),
             DateTime(639'336'315'090'000'000, DateTimeKind::Local))
        .Add("s", TypeInfo::String(), std::string("text"))
        .Add("none", TypeInfo::String(), std::monostate{})
        .Add("items", TypeInfo::SystemClass(ListType::OfClass("Item", kLib).name), list)
        .Add("ints", TypeInfo::SystemClass(ListType::OfInt32().name), ints)
        .Add("first", TypeInfo::Class("Item", kLib), items[0])
        .Add(BackingField("boxed"), TypeInfo::Object(), int32_t{11});
    // The root is added last because its members need the references of the items and lists. The
    // stream still numbers it 1.
    g.root = g.Add(std::move(root));
    return g;
}

// The classes the reader may accept; the generic lists are classes too and must be named. The
// order matters to ClassesNotExpectedAreRefused, which removes the second entry to drop "Item".
ReadOptions SampleOptions() {
    return {{"Root", "Item", ListType::OfClass("Item", kLib).name, ListType::OfInt32().name}, {}};
}

std::vector<uint8_t> SampleBytes() {
    return Writer::Write(SampleGraph()).value();
}

// Expects the read to fail and hands back the reason. If the read succeeds, the test is marked as
// failed and the text is normally empty.
std::string ReadError(const std::vector<uint8_t>& bytes,
                      const ReadOptions& options = SampleOptions()) {
    std::string error;
    EXPECT_FALSE(Reader::Read(bytes, options, &error));
    return error;
}

TEST(Nrbf, AGraphRoundTrips) {
    const std::vector<uint8_t> bytes = SampleBytes();
    std::string error;
    const std::optional<Graph> g = Reader::Read(bytes, SampleOptions(), &error);
    ASSERT_TRUE(g) << error;

    // The views and ListItems write to this one error string, so a single check after the chain of
    // reads covers all of them.
    ClassView root(*g, g->root, "Root", error);
    bool b = false;
    int32_t i = 0, boxed = 0;
    int64_t l = 0;
    float f = 0;
    double d = 0;
    uint8_t u8 = 0;
    DateTime t;
    // A null string must leave the variable as it was, which a non-empty starting value makes
    // visible.
    std::string s, none = "unchanged";
    root.Read("b", b).Read("i", i).Read("l", l).Read("f", f).Read("d", d).Read("u8", u8).Read("t",
                                                                                              t);
    root.Read("s", s).Read("none", none).Read(BackingField("boxed"), boxed);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_TRUE(b);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(l, int64_t{1} << 40);
    EXPECT_EQ(f, 0.1f);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(u8, 200);
    EXPECT_EQ(t.Ticks(), 639'336'315'090'000'000);
    EXPECT_EQ(t.Kind(), DateTimeKind::Local);
    EXPECT_EQ(s, "text");
    EXPECT_EQ(none, "unchanged");
    EXPECT_EQ(boxed, 11);

    auto items = ListItems(*g, root.Get("items"), ListType::OfClass("Item", kLib), error);
    ASSERT_TRUE(items) << error;
    ASSERT_EQ(items->size(), 3u);
    std::string name;
    ClassView(*g, (*items)[2], "Item", error).Read("name", name);
    EXPECT_EQ(name, "红宝石");
    EXPECT_EQ(root.Get("first"), (*items)[0]) << "a shared object stays one object";
    auto ints = ListItems(*g, root.Get("ints"), ListType::OfInt32(), error);
    ASSERT_TRUE(ints) << error;
    EXPECT_EQ(*ints, (std::vector<Value>{int32_t{4}, int32_t{-5}}));
}

// Moves on by one character after a match, so overlapping matches count as well.
size_t Count(const std::string& haystack, const std::string& needle) {
    size_t n = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1))
        ++n;
    return n;
}

TEST(Nrbf, TheLayoutIsTheFormattersOwn) {
    const std::vector<uint8_t> bytes = SampleBytes();
    const std::string text(bytes.begin(), bytes.end());
    ASSERT_GT(bytes.size(), 30u);
    // The length is given because the literal contains zero bytes and would otherwise end at the
    // first. One type byte and four 32-bit numbers make 17, so the next record starts at index 17.
    EXPECT_EQ(text.substr(0, 17), std::string("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0", 17))
        << "header, root 1";
    EXPECT_EQ(bytes[17], static_cast<uint8_t>(RecordType::BinaryLibrary))
        << "the library comes first";
    EXPECT_EQ(bytes.back(), static_cast<uint8_t>(RecordType::MessageEnd));
    // Item's member list is written once; its other instances refer to it.
    EXPECT_EQ(Count(text, std::string("\x04Item\x02\0\0\0\x02id", 12)), 1u);
    // The list's type name appears where the root declares its "items" member and again in the
    // list's own record.
    EXPECT_EQ(Count(text, "System.Collections.Generic.List`1[[Item, " + kLib + "]]"), 2u)
        << "record and member type";
    // The leading byte 6 is the length of "Item[]", so this finds the name as a complete string
    // and not as part of a longer one.
    EXPECT_EQ(Count(text, "\x06Item[]"), 1u);
}

TEST(Nrbf, BytesAfterMessageEndAreIgnored) {
    std::vector<uint8_t> bytes = SampleBytes();
    bytes.insert(bytes.end(), 300, 0xAB);
    std::string error;
    EXPECT_TRUE(Reader::Read(bytes, SampleOptions(), &error)) << error;
}

TEST(Nrbf, ANullRootRoundTrips) {
    // No class is in the stream, so an empty set of expected classes is enough.
    const std::vector<uint8_t> bytes = Writer::Write(Graph{}).value();
    const std::optional<Graph> g = Reader::Read(bytes, {});
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->root);
}

TEST(Nrbf, EveryTruncationIsAnError) {
    const std::vector<uint8_t> bytes = SampleBytes();
    // The longest cut drops just the final MessageEnd byte, and even that must fail. Comparing
    // rfind from position 0 with 0 tests that the error starts with the prefix.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const std::string error = ReadError(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n));
        EXPECT_EQ(error.rfind("nrbf: ", 0), 0u) << "cut at " << n << ": " << error;
    }
}

TEST(Nrbf, GarbageIsAnError) {
    std::mt19937 gen(1);
    const std::vector<uint8_t> good = SampleBytes();
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes = good;
        // Overwrites one to eight bytes, depending on the round; the fixed seed repeats the same
        // damage on each run.
        for (int k = 0; k < 1 + round % 8; ++k)
            bytes[gen() % bytes.size()] = static_cast<uint8_t>(gen());
        std::string error;
        // A changed byte may fall inside a number or a name and leave a valid stream, so success
        // is allowed here. What is required is that a failed read gives a reason.
        if (!Reader::Read(bytes, SampleOptions(), &error)) {
            EXPECT_FALSE(error.empty());
        }
    }
    std::vector<uint8_t> noise(512);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(gen());
    EXPECT_FALSE(ReadError(noise).empty());
}

TEST(Nrbf, ClassesNotExpectedAreRefused) {
    ReadOptions options = SampleOptions();
    options.expectedClasses.erase(options.expectedClasses.begin() + 1);  // "Item"
    EXPECT_NE(ReadError(SampleBytes(), options).find("unexpected class 'Item'"), std::string::npos);
}

TEST(Nrbf, NestingDeeperThanTheLimitIsRefused) {
    Bytes in;
    in.Header().Library(100).NodeClass(1);
    // Each record reuses the member layout of object 1 and becomes the "next" value of the one
    // before, so ids 1 to 59 nest 59 deep: over the limit of 32, under the 100 set below.
    for (int id = 2; id < 60; ++id) in.U8(1).I32(id).I32(1);  // ClassWithId, each inside the last
    // A null ends the innermost "next", then MessageEnd closes the stream.
    in.U8(10).U8(11);
    ReadOptions options{{"Node"}, {}};
    EXPECT_NE(ReadError(in.b, options).find("nested deeper than 32"), std::string::npos);
    options.limits.maxDepth = 100;
    std::string error;
    EXPECT_TRUE(Reader::Read(in.b, options, &error)) << error;
}

struct BadStream {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;
};

TEST(Nrbf, MalformedStreamsSayWhatIsWrong) {
    // Starts a valid stream that stops just before the value of "next"; the tail supplies that
    // value and whatever follows it.
    auto node = [](auto&& tail) {
        Bytes in;
        in.Header().Library(100).NodeClass(1);
        tail(in);
        return in.b;
    };
    // The message is a part of the expected error, not the whole. Streams with Header(2) make an
    // array or string the root, with no class around it. In the null run case an array of 2 meets
    // a run of 3. The date has its low 62 bits set, which gives 4611686018427387903 ticks, beyond
    // the largest date of 3155378975999999999. The huge array claims 0x7FFFFFF0 elements with no
    // data behind them, so the length has to be refused before memory is set aside for it.
    const BadStream cases[] = {
        {"not a stream", Bytes().U8(7).I32(1).b, "not an MS-NRBF stream"},
        {"version 2", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).U8(11).b,
         "unsupported format version 2.0"},
        {"missing root", Bytes().Header(5).U8(11).b, "root object 5 is missing"},
        {"dangling reference", node([](Bytes& b) { b.U8(9).I32(77).U8(11); }),
         "reference to object 77"},
        {"duplicate id", node([](Bytes& b) { b.U8(10).U8(1).I32(1).I32(1).U8(10).U8(11); }),
         "appears twice"},
        {"undeclared library", Bytes().Header().U8(5).I32(1).Str("Node").I32(0).I32(9).U8(11).b,
         "library id 9 was never declared"},
        {"unknown metadata", Bytes().Header().U8(1).I32(1).I32(42).U8(11).b, "unknown metadata 42"},
        {"untyped members", Bytes().Header().U8(3).I32(1).Str("Node").I32(0).I32(1).U8(11).b,
         "without member types"},
        {"method call", Bytes().Header().U8(21).b, "unexpected record type 21"},
        {"bad member type",
         Bytes().Header().Library(100).U8(5).I32(1).Str("Node").I32(1).Str("x").U8(9).b,
         "invalid member type 9"},
        {"null run outside an array", node([](Bytes& b) { b.U8(13).U8(3).U8(11); }),
         "outside an array"},
        {"null run past the end", Bytes().Header(2).U8(16).I32(2).I32(2).U8(13).U8(3).U8(11).b,
         "a run of 3 nulls where 2"},
        {"huge primitive array", Bytes().Header(2).U8(15).I32(2).I32(0x7FFFFFF0).U8(8).b,
         "more than"},
        {"negative length", Bytes().Header(2).U8(16).I32(2).I32(-1).b, "negative array length"},
        {"rectangular array", Bytes().Header(2).U8(7).I32(2).U8(2).I32(2).b,
         "unsupported array shape"},
        {"string length past the end", Bytes().Header(2).U8(6).I32(2).U8(50).U8('a').b,
         "stream ends early"},
        {"date out of range",
         Bytes()
             .Header()
             .Library(100)
             .U8(5)
             .I32(1)
             .Str("Node")
             .I32(1)
             .Str("t")
             .U8(0)
             .U8(13)
             .I32(100)
             .I32(-1)
             .I32(0x3FFFFFFF)
             .U8(11)
             .b,
         "date ticks"},
        {"char primitive",
         Bytes()
             .Header()
             .Library(100)
             .U8(5)
             .I32(1)
             .Str("Node")
             .I32(1)
             .Str("c")
             .U8(0)
             .U8(3)
             .I32(100)
             .U8('a')
             .U8(11)
             .b,
         "unsupported primitive type Char"},
        {"root is a string", Bytes().Header(2).U8(6).I32(2).Str("hi").U8(11).b, "root is a string"},
    };
    for (const BadStream& c : cases) {
        const std::string error = ReadError(c.bytes, ReadOptions{{"Node"}, {}});
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Nrbf, AValueThatDoesNotFitItsTypeIsAWriterError) {
    Graph g;
    ClassObject c{"Node", kLib, {}};
    // Add takes the mismatched value without complaint; the check comes in Write, whose error
    // names the class, the member and both types.
    c.Add("n", TypeInfo::Primitive(PrimitiveType::Int32), 1.5f);
    g.root = g.Add(std::move(c));
    std::string error;
    EXPECT_FALSE(Writer::Write(g, &error));
    EXPECT_NE(error.find("Node.n is declared Int32 but holds Single"), std::string::npos) << error;
}

TEST(Nrbf, AViewReportsWrongTypesAndClasses) {
    const std::vector<uint8_t> bytes = SampleBytes();
    const Graph g = Reader::Read(bytes, SampleOptions()).value();
    std::string error;
    int32_t notAnInt = 0;
    ClassView(g, g.root, "Root", error).Read("s", notAnInt);
    EXPECT_EQ(error, "Root: member s holds String");
    // The string is cleared between checks because the views share it and the next comparison is
    // against the full text.
    error.clear();
    ClassView wrong(g, g.root, "Other", error);
    EXPECT_FALSE(wrong.ok());
    EXPECT_EQ(error, "Other: found class 'Root'");
    error.clear();
    EXPECT_FALSE(ListItems(g, g.root, ListType::OfInt32(), error));
    EXPECT_NE(error.find("expected this list, found 'Root'"), std::string::npos);
}

}  // namespace
