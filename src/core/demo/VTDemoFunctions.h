#pragma once

#include "core/vo/MapRecords.h"
#include "core/vo/MessageRecords.h"
#include "core/vo/VehicleRecords.h"
#include "runtime/time/Clock.h"

namespace nexavo {

/// A row of the demo's country picker.
class DemoCountry : public Record
{
    Q_OBJECT

public:
    static constexpr int CancelId = 9999;

    NX_FIELD(int, ID)
    NX_FIELD(QString, Name)
};

/// The demo: one vehicle, a short drive and four alerts, from which the commands answer themselves.
class VTDemoFunctions : public QObject
{
    Q_OBJECT

public:
    NX_FIELD(bool, active)
    static constexpr Duration actionsMilisecondsInterval = 2s;
    static constexpr Duration FetchTimeout = 5s;
    /// The id of the demo vehicle and of every command to it.
    static constexpr double DemoId = -9999;
    /// Where `incomingsAletsFromDB` has the alerts that come up once the user arms them.
    static constexpr int SpareParkingAlert = 2;
    static constexpr int SpareSpeedAlert = 3;

    /// On from the entry into the demo until the next real sign-in is tried.
    static Field<bool>& isDemoActive();
    /// The time of the first use of the demo's functions in this run, which every demo record carries.
    static const QString& clockText();

    static inline Ref<DemoCountry> SelectedCountry;
    static inline const Ref<DeviceVO> deviceDemo = std::make_shared<DeviceVO>();
    static inline Ref<PositionList> incomingsFromDB = PositionList::make();
    /// The master copy, whose marks say which alerts have been read.
    static inline Ref<AlertList> incomingsAletsFromDB = AlertList::make();
    /// Both run on for the whole process: only a find me sets the first back to 0.
    static inline int demoCountIncomings = 0;
    static inline int actionNumber = 0;

    static Ref<RecordList<DemoCountry>> getCountryList();
    /// Fetches the demo file, and starts the demo when the fetch has ended, however it has.
    static void loadDemoDBFromURL();
    /// Also cancels a start that still waits, and the answers that are due.
    static void logOutDemo();
    static void restoreLocalData();

    /// Runs `answer` after the simulated delay, unless the user signs out first.
    static void answerLater(std::function<void()> answer);
    /// Copies of the unread alerts.
    static Ref<AlertList> justAletsToShow();
    static Ref<PositionList> followmeArray() { return incomingsFromDB; }
    /// The streets of the demo's drive whose address holds the text, or all of them when none does: what the
    /// demo offers where the web cannot answer.
    static QList<Ref<Record>> placesNamed(const QString& text);
    static Ref<RecordList<OutgoingMsgStatusVO>> SetOutgoingMessages();
    static void SetLastPosforGeolocalizationbyDevice();
    static void SetTrackDeviceActionExProgressVO();

private:
    VTDemoFunctions();
    static VTDemoFunctions& state();
    static void start();

    QString m_clockText;
};

} // namespace nexavo
