#pragma once

#include "runtime/ui/Component.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace nexavo {

/// Shows a result line of the model.
class ResultStrip : public nexavo::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns it")

public:
    /// The screen's say; the line has its own in `hasLine`.
    NX_FIELD(bool, visible, true)
    NX_FIELD(bool, hasLine)
    NX_FIELD(QString, text)
    NX_FIELD(QString, date)
    NX_FIELD(QString, status)
    NX_FIELD(QColor, color, Qt::white)
    NX_FIELD(bool, busy)
    /// Ends the names of the parts.
    NX_FIELD(QString, suffix, "")

protected:
    explicit ResultStrip(QObject* owner) { setParent(owner); }

    Watcher m_line;
};

/// The line of the queued commands. Making one arms their polling.
class resultsActions : public ResultStrip
{
public:
    explicit resultsActions(QObject* owner = nullptr);

    static void resultActions_creationCompleteHandler();

private:
    Watchers m_fields;
};

/// The line of the single actions. Making one arms their timers.
class resultsActionsSingle : public ResultStrip
{
public:
    explicit resultsActionsSingle(QObject* owner = nullptr);

    /// A strip that stays hidden unless a destination is being sent, or until one is.
    static ResultStrip* forDestinations(QObject* owner);
    /// A strip that shows the line of a send, running or ended, and that of no other action.
    static ResultStrip* forSends(QObject* owner);
    static void resultActionsSingle_creationCompleteHandler();

private:
    Watcher m_shown;
};

} // namespace nexavo
