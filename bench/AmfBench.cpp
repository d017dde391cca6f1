/*
 * Compares how fast a gateway answer in AMF and the same rows in JSON are decoded. Generated alert
 * rows are either turned into values and written as a packet, or printed as compact JSON, and the
 * finished bytes go to one shared timing loop. Encoding ends before that loop starts, so decoding
 * alone is timed. The AMF side runs twice, with and without an alias on the rows.
 */
#include "runtime/amf/Packet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace nexavo {
namespace {

/// A row of the pending alerts. As in real data, the address and the time differ from row to row.
QJsonObject alert(int number)
{
    // Event, label and level change together: row 4 is a parking alert with event 57 and level
    // High, row 7 a speed alert with event 15 and level Low.
    const bool isParking = number % 2 == 0;
    // A fixed start in UTC keeps the bytes the same on every run and machine. Row 90 is created 90
    // seconds later, at 09:31:30.
    const QDateTime created(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);
    return {{"Address", QStringLiteral("CARRERA %1 # %2-15, BOGOTÁ").arg(number % 120).arg(number)},
            {"CreatedStr", created.addSecs(number).toString(u"yyyy-MM-dd HH:mm:ss")},
            {"DeviceId", 501 + number % 5},
            {"DeviceName", QJsonValue()},
            {"EventId", isParking ? 57 : 15},
            {"EventValue", "1"},
            {"IncomingMessageId", 9'000'000 + number},
            {"Label", isParking ? "Estacionado" : "Velocidad"},
            {"Latitude", (4'651'400 + number) / 1e6},
            {"Level", isParking ? "High" : "Low"},
            {"Longitude", (-74'055'300 + number) / 1e6},
            {"ReadAcknowledgment", false},
            {"Speed", number % 140},
            {"State", "Unchanged"},
            {"UserObjectStatus", false}};
}

QJsonArray alerts(qint64 count)
{
    QJsonArray rows;
    for (int number = 0; number < count; ++number)
        rows.append(alert(number));
    return rows;
}

Value valueOf(const QJsonValue& member)
{
    // Integers such as DeviceId become doubles, since JSON has one kind of number. The null
    // DeviceName is neither bool nor double, so it goes through toString(), which gives an empty
    // text.
    if (member.isBool())
        return member.toBool();
    return member.isDouble() ? Value(member.toDouble()) : Value(member.toString());
}

/// Rows without an alias are dynamic objects, each of which names its members.
QByteArray gatewayAnswer(const QJsonArray& rows, const QString& alias)
{
    Value::Array items;
    for (const QJsonValue& row : rows) {
        const QJsonObject members = row.toObject();
        // QJsonObject keeps its members sorted by key, so keys() and the loop below run in the
        // same order and each name stays matched to its value.
        Value::Object object{.alias = alias, .names = members.keys()};
        for (const QJsonValue& member : members)
            object.values.push_back(valueOf(member));
        items.emplace_back(std::move(object));
    }
    const Value message = Value::object({{"body", items}}, "flex.messaging.messages.AcknowledgeMessage");
    return amf::Packet{.bodies = {{"/1/onResult", "null", message}}}.write();
}

template <class CountRows>
void measure(benchmark::State& state, const QByteArray& answer, CountRows countRows)
{
    for ([[maybe_unused]] const auto iteration : state) {
        // A reader that fails or stops early would otherwise look fast, so a wrong count ends the
        // run with an error.
        if (countRows(answer) != state.range(0))
            return state.SkipWithError("The answer was not read whole");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(answer.size());
}

void alertsFromAmf(benchmark::State& state, const char* alias)
{
    measure(state, gatewayAnswer(alerts(state.range(0)), alias), [](const QByteArray& answer) {
        // A packet that can't be read counts as 0 rows, which measure() turns into an error.
        const std::optional<amf::Packet> packet = amf::Packet::read(answer);
        return packet ? std::ssize(packet->bodies.first().value["body"].items()) : 0;
    });
}

/// The yardstick: Qt's own reader on the same rows.
void alertsFromJson(benchmark::State& state)
{
    measure(state, QJsonDocument(alerts(state.range(0))).toJson(QJsonDocument::Compact),
            [](const QByteArray& answer) { return QJsonDocument::fromJson(answer).array().size(); });
}

void answerSizes(benchmark::internal::Benchmark* run)
{
    // Gives runs of 1,000, 10,000 and 100,000 rows; the fit in measure()'s row count then shows
    // whether the time grows linearly.
    run->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);
    run->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(alertsFromAmf, typed, "Vantor.Service.DeviceAlertMobileVO")->Apply(answerSizes);
BENCHMARK_CAPTURE(alertsFromAmf, dynamic, "")->Apply(answerSizes);
BENCHMARK(alertsFromJson)->Apply(answerSizes);

} // namespace
} // namespace nexavo
