"""A python3-dbusmock template: a GeoClue service that finds the next of the given `fixes` whenever a client
starts, and denies access once they have run out."""
import time

import dbus
from dbusmock import get_object

BUS_NAME = "org.freedesktop.GeoClue2"
MAIN_OBJ = "/org/freedesktop/GeoClue2/Manager"
MAIN_IFACE = BUS_NAME + ".Manager"
SYSTEM_BUS = True

CLIENT = "/org/freedesktop/GeoClue2/Client/1"
LOCATION = "/org/freedesktop/GeoClue2/Location/1"


def load(mock, parameters):
    mock.AddProperty(MAIN_IFACE, "AvailableAccuracyLevel", dbus.UInt32(parameters["accuracy"]))
    mock.AddMethod(MAIN_IFACE, "GetClient", "", "o", f"ret = '{CLIENT}'")
    mock.AddObject(CLIENT, BUS_NAME + ".Client", {
        "DesktopId": "", "Location": dbus.ObjectPath("/"), "TimeThreshold": dbus.UInt32(0),
        "DistanceThreshold": dbus.UInt32(0), "RequestedAccuracyLevel": dbus.UInt32(0),
    }, [("Start", "", "", "self.start()"), ("Stop", "", "", "")])
    mock.AddObject(LOCATION, BUS_NAME + ".Location", {
        "Latitude": 0.0, "Longitude": 0.0, "Altitude": 0.0, "Accuracy": 10.0, "Speed": -1.0, "Heading": -1.0,
        "Timestamp": dbus.Struct([dbus.UInt64(time.time()), dbus.UInt64(0)]),
    }, [])
    client, location = get_object(CLIENT), get_object(LOCATION)
    fixes = list(parameters.get("fixes", []))

    def start():
        if not fixes:
            raise dbus.DBusException("Denied", name="org.freedesktop.DBus.Error.AccessDenied")
        for name, value in zip(["Latitude", "Longitude"], fixes.pop(0)):
            location.Set(BUS_NAME + ".Location", name, float(value))
        client.EmitSignal("", "LocationUpdated", "oo", ["/", LOCATION])

    client.start = start
