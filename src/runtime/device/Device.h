#pragma once

#include "runtime/amf/Value.h"
#include "runtime/events/Signal.h"
#include "runtime/geo/GeoPoint.h"
#include "runtime/time/Clock.h"

#include <QSize>
#include <QUrl>

namespace nexavo {

class Geolocation
{
public:
    virtual ~Geolocation() = default;

    [[nodiscard]] virtual bool isSupported() = 0;
    /// The user has denied the app the phone's position.
    [[nodiscard]] virtual bool isMuted() = 0;
    /// Asks for fixes every `interval` and calls `found` once, later, with the first. It may never come. An
    /// empty watcher means that the sensor could not be set up or failed at once, and that none will.
    virtual Watcher firstFix(Duration interval, std::function<void(GeoPoint)> found) = 0;
};

struct Notification
{
    QString title;
    QString body;
    QString tickerText;
    QString actionLabel;
    /// The path of a sound among the assets.
    QString soundName;
    bool playSound = false;
    /// Not valid: at once.
    QDateTime fireDate;
    int numberAnnotation = 0;
    Value actionData;
};

class NotificationManager
{
public:
    virtual ~NotificationManager() = default;

    /// Replaces the notification that was posted with the same id.
    virtual void notifyUser(const QString& id, const Notification& notification) = 0;
    virtual void cancel(const QString& id) = 0;

    /// The user has acted on a notification; carries its `actionData`.
    Signal<const Value&> action;
};

/// The phone, as far as the app needs it.
class Device
{
public:
    enum class Platform { Android, IOS };

    struct Facts
    {
        Platform platform = Platform::Android;
        QSize resolution{480, 800};
        double dpi = 240;
    };

    /// The newest device is the current one.
    explicit Device(const Facts& given);
    virtual ~Device();
    Q_DISABLE_COPY_MOVE(Device)

    static Device& current();

    /// The runtime's version text, which begins with "AND" or "IOS".
    [[nodiscard]] QString version() const;
    [[nodiscard]] QString os() const;

    [[nodiscard]] virtual Geolocation& geolocation() = 0;
    /// Null where local notifications are not supported.
    [[nodiscard]] virtual NotificationManager* notifications() = 0;
    [[nodiscard]] virtual bool supportsGestures() const = 0;
    [[nodiscard]] virtual bool canVibrate() const = 0;
    virtual void vibrate(Duration duration) = 0;
    virtual void openUrl(const QUrl& url) = 0;
    [[nodiscard]] virtual QStringList activeNetworkInterfaces() = 0;
    virtual void exit() = 0;

    /// The app's native extensions come with it on Android only.
    [[nodiscard]] bool hasExtension(const QString& id) const;
    [[nodiscard]] Value callExtension(const QString& id, const QString& function);

    /// Opens the dialer. The number is percent-encoded, so it can be nothing but a number.
    void dial(const QString& number);
    /// Opens a web page; an address of any other kind is ignored.
    void browse(const QString& address);

    Facts facts;
    Signal<> networkChanged;

protected:
    [[nodiscard]] virtual bool canPlaceCalls() = 0;

private:
    Device* m_previous;
};

} // namespace nexavo
