/*
 * Looks up texts by key through a Qt translator and fills in their placeholders. The single
 * `Labels` object loads its catalogue when it is made and again at each change of `locale`. A key
 * without a text is logged and comes back as the text itself.
 */
#include "runtime/ui/Labels.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace nexavo {

Labels& Labels::instance()
{
    static Labels labels;
    return labels;
}

Labels::Labels()
{
    loadCatalogue();
    connect(this, &Labels::localeChanged, this, &Labels::loadCatalogue);
}

void Labels::loadCatalogue()
{
    // The old catalogue goes first, so if the new one fails to load, none is installed and lookups
    // give the bare keys.
    QCoreApplication::removeTranslator(&m_translator);
    if (m_translator.load(QStringLiteral(":/i18n/labels_%1.qm").arg(locale == English ? English : Spanish)))
        QCoreApplication::installTranslator(&m_translator);
}

QString label(const QString& key, const QStringList& parameters)
{
    // Called for its effect: the first use installs the catalogue that the lookup below needs.
    Labels::instance();
    QString text = qtTrId(key.toUtf8().constData());
    if (text == key)
        qWarning("No label for the key %s", qUtf8Printable(key));
    if (parameters.isEmpty())
        return text;

    // One pass, so that a parameter which itself holds "{1}" is left alone.
    static const QRegularExpression placeholder(QStringLiteral(R"(\{(\d+)\})"));
    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        filled += text.mid(copied, match.capturedStart() - copied);
        // "{0} of {1}" with "3" and "8" gives "3 of 8". A number without a parameter, such as
        // "{2}" here, stays as written.
        filled += parameters.value(match.captured(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return filled + text.mid(copied);
}

} // namespace nexavo
