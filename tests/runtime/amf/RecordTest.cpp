/*
 * Checks how a dynamic AMF object is mapped onto a typed record and back. The record type refers
 * to itself, singly and in a list, so one input exercises plain members, nested records and lists
 * together.
 */
#include "runtime/amf/Record.h"

#include "support/Testing.h"

namespace nexavo {
namespace {

class Node : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, Name)
    NX_FIELD(double, Id)
    NX_FIELD(int, Count)
    NX_FIELD(Value, Extra)
    NX_NESTED_FIELD(Ref<Node>, Parent)
    NX_NESTED_FIELD(QList<Ref<Node>>, Children)
};

TEST(Record, IsMappedByFieldNameWhateverTheAlias)
{
    // The count 7.9 loses its fraction, the text among the children is dropped, and a name sent
    // empty stays distinct from one that was not sent, which is null.
    const auto node = recordFrom<Node>(
        Value::object({{"Unknown", 1},
                       {"Children", Value::array({Value::object({{"Id", 2.5}}), "no record"})},
                       {"Parent", Value::object({{"Name", ""}})},
                       {"Extra", Value::array({1, true})},
                       {"Count", 7.9},
                       {"Id", 7}},
                      "Some.Other.Type"));

    EXPECT_EQ(node->Id, 7);
    EXPECT_EQ(node->Count, 7);
    EXPECT_TRUE(node->Name().isNull());
    EXPECT_FALSE(node->Parent->Name().isNull());
    ASSERT_EQ(node->Children().size(), 1);
    EXPECT_EQ(node->Children()[0]->Id, 2.5);
    EXPECT_EQ(node->toValue().members().alias, "Node");
    EXPECT_EQ(copyOf(node)->toValue(), node->toValue());
}

TEST(Record, LeavesWronglyTypedMembersNotSet)
{
    // A text is not parsed as a number, and 1e20 does not fit an `int`; such members keep the
    // values of a new `Node`.
    const auto node =
        recordFrom<Node>(Value::object({{"Name", 5}, {"Id", "5"}, {"Count", 1e20}, {"Parent", 1}}));

    EXPECT_EQ(node->toValue(), Node().toValue());
    EXPECT_TRUE(std::isnan(node->Id));
    EXPECT_EQ(recordFrom<Node>("text"), nullptr);
    EXPECT_TRUE(listFrom<Node>(nullptr)->isEmpty());
}

} // namespace
} // namespace nexavo

#include "RecordTest.moc"
