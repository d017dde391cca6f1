/*
 * Checks the AMF reader and writer against hand-written bytes, against damaged or oversized input,
 * and against each other. `bytes` turns a readable notation into raw input. A value that was read
 * must also survive being written and read again, so some well-formed input has to be refused for
 * what it would grow into.
 */
#include "runtime/amf/Packet.h"
#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"
#include "support/Testing.h"

namespace nexavo {
namespace {

/// Hexadecimal, in which quoted parts stand for their own bytes.
QByteArray bytes(const QByteArray& notation)
{
    QByteArray result;
    // Splitting at the quotes leaves hexadecimal at even positions and literal text at odd ones:
    // "05 'Id' 03" gives 05 49 64 03.
    const QByteArrayList parts = notation.split('\'');
    for (qsizetype i = 0; i < parts.size(); ++i)
        result += i % 2 ? parts[i] : QByteArray::fromHex(parts[i]);
    return result;
}

const QByteArray shortAnswer =
    bytes("0003 0000 0001 000B '/1/onResult' 0004 'null' 00000049 11 0A 07 07 'DSK' 09 0A 07 43 "
          "'flex.messaging.io.ArrayCollection' 09 03 01 05 4012000000000000 0A 0B 01 09 'DSId' 06 03 'X' 01 "
          "01 06 03 'c' 00");

TEST(AmfReader, DecodesBytesThatWeDidNotWrite)
{
    // The first case sends this object in full, then a sibling that refers back to its class and
    // text, then the object again as a mere reference. The array is object 0, so 0A 02 means
    // object 1. The sibling's number, 82 2C, is 2 * 128 + 44 = 300.
    const Value a = Value::object({{"Id", -1}, {"N", "ñ"}}, "V");
    const std::pair<QByteArray, Value> cases[] = {
        {"09 07 01 0A 23 03 'V' 05 'Id' 03 'N' 04 FFFFFFFF 06 05 C3B1 0A 01 04 822C 06 06 0A 02",
         Value::array({a, Value::object({{"Id", 300}, {"N", "ñ"}}, "V"), a})},
        {"04 80C08000", 0x200000},
        {"06 01", ""},
        {"08 01 408F400000000000", QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)},
        {"0D 05 00 FFFFFFFE 00000002", Value::array({-2, 2})},
        {"10 03 00 03 '*' 03", Value::array({true})},
        {"0A 07 3B 'flex.messaging.io.ObjectProxy' 0A 0B 01 03 'k' 02 01", Value::object({{"k", false}})},
        // A member that refers to the object which holds it.
        {"0A 0B 01 03 'k' 0A 00 01", Value::object({{"k", nullptr}})},
    };
    for (const auto& [notation, expected] : cases)
        EXPECT_EQ(amf::decode(bytes(notation)), expected) << notation.toStdString();
}

TEST(AmfReader, ReadsShortAndAmf0Answers)
{
    const Value message = amf::Packet::read(shortAnswer).value().bodies.at(0).value;
    EXPECT_EQ(message["body"], Value::array({4.5}));
    EXPECT_EQ(message["headers"]["DSId"], "X");
    EXPECT_EQ(message["correlationId"], "c");

    // The lengths FFFFFFFF and 0 do not match the values that follow, yet both values are read. In
    // the body the array is object 0 and the first status object 1, which 07 0001 repeats.
    const amf::Packet plain =
        amf::Packet::read(bytes("0000 0001 0001 'H' 00 FFFFFFFF 02 0001 ';' 0001 0001 't' 0000 00000000 "
                                "0A 00000002 03 0004 'code' 00 4079100000000000 000009 07 0001"))
            .value();
    const Value status = Value::object({{"code", 401}});
    EXPECT_EQ(plain.headers.at(0).value, ";");
    EXPECT_EQ(plain.bodies.at(0).value, Value::array({status, status}));
}

TEST(AmfReader, RefusesHostileBytes)
{
    // Each array holds the one before it twice: a few hundred bytes for a tree of 2^40 leaves.
    QByteArray doubling = bytes("09 53 01 09 01 01");
    // Level n adds an array whose two items refer to object n, written as 2n. Object 0 is the
    // outer array and object 1 the empty one. At level 40 the reference is 80, still below 128 and
    // so a single byte.
    for (char level = 1; level <= 40; ++level)
        doubling += bytes("09 05 01") + (QByteArray("\x09") + char(level * 2)).repeated(2);

    // Among these are 100,000 arrays inside each other, counts and lengths far beyond the bytes
    // that follow, references to nothing yet read, and a million objects at about two bytes each.
    for (const QByteArray& hostile :
         {doubling, bytes("09 03 01").repeated(100'000), bytes("09 FFFFFFFF 01"), bytes("06 FFFFFFFF"),
          bytes("06 02"), bytes("0A 02"), bytes("0A 05"), bytes("12 01"), bytes("0A 07 03 'X'"),
          bytes("09 FA8901 01 0A 03 01") + bytes("0A 01").repeated(999'999)})
        EXPECT_EQ(amf::decode(hostile), std::nullopt) << hostile.left(12).toHex().toStdString();

    for (qsizetype size = 0; size < shortAnswer.size(); ++size)
        EXPECT_FALSE(amf::Packet::read(shortAnswer.first(size))) << size;
}

TEST(AmfWriter, WritesWhatReadsBackTheSame)
{
    const Value row =
        Value::object({{"text", "año"}, {"empty", ""}, {"bytes", QByteArray("\0\1", 2)}}, "Row");
    // The neighbours sit on both sides of the steps in an integer's length, at 2^7, 2^14 and 2^21,
    // and of the 29-bit range, outside which a number is written as a double.
    const Value numbers = Value::array({0, 127, 128, 0x3FFF, 0x4000, 0x1FFFFF, 0x200000, 268435455, 268435456,
                                        -268435456, -268435457, 0.5, NotSet});
    const Value all =
        Value::object({{"rows", Value::array({row, row})}, {"numbers", numbers}, {"none", nullptr}});

    EXPECT_EQ(amf::decode(amf::encode(all)), all);
    EXPECT_EQ(amf::encode(Value::array({501.0, -1, 268435456})),
              bytes("09 07 01 04 8375 04 FFFFFFFF 05 41B0000000000000"));
}

TEST(AmfWriter, WritesWhateverWasReadSoThatItReadsAgain)
{
    // A dictionary reads as a list of pairs, which are written as arrays.
    const auto dictionaries = [](int levels) {
        return bytes("11 03 00 06 03 'k'").repeated(levels) + bytes("01");
    };
    // An object that holds a long text, and many references to it: written out, every copy carries the text.
    const auto copies = [](int length, int count) {
        // The array has 1001 items: the object, `count` references to it, and zeros in the
        // remaining places.
        return bytes("09 8F53 01 0A 0B 01 03 's'") + amf::encode(QString(length, u'a')) + bytes("01") +
               bytes("0A 02").repeated(count) + bytes("04 00").repeated(1000 - count);
    };
    // A dictionary level becomes two array levels, the list and the pair. So 32 levels make 64 and
    // pass, while 33 make 66 and fail; with the outer array, 1 + 2 * 31 = 63 passes and 65 fails.
    // The copies come to about 6 million characters in the accepted cases and 60 million in the
    // refused one.
    const std::pair<QByteArray, bool> cases[] = {
        {dictionaries(32), true},
        {dictionaries(33), false},
        {bytes("09 03 01 11 05 00 04 01") + dictionaries(30) + bytes("04 02 02"), true},
        {bytes("09 03 01 11 05 00 04 01") + dictionaries(31) + bytes("04 02 02"), false},
        {copies(6'000, 1000), true},
        {copies(60'000, 100), true},
        {copies(60'000, 1000), false},
    };
    for (const auto& [input, readable] : cases) {
        const auto read = amf::decode(input);
        EXPECT_EQ(read.has_value(), readable) << input.left(12).toHex().toStdString();
        if (read) {
            // `EXPECT_EQ` would print both values on a failure, and these can be huge.
            EXPECT_TRUE(amf::decode(amf::encode(*read)) == read) << input.left(12).toHex().toStdString();
        }
    }
}

} // namespace
} // namespace nexavo
