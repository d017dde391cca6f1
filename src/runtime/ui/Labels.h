#pragma once

#include "runtime/events/Field.h"

#include <QStringList>
#include <QTranslator>

namespace nexavo {

/// The "labels" bundle: every text the user reads, by key, in one locale at a time.
class Labels : public QObject
{
    Q_OBJECT

public:
    static constexpr QLatin1StringView Spanish{"es_ES"};
    static constexpr QLatin1StringView English{"en_US"};

    static Labels& instance();

    /// Assigning it changes the language at once, also of the texts that layouts show. A locale without a
    /// catalogue reads as Spanish.
    NX_FIELD(QString, locale, Spanish)

private:
    Labels();
    void loadCatalogue();

    QTranslator m_translator;
};

/// The text of `key` in the current locale, with `{0}`, `{1}`, ... replaced by `parameters`.
QString label(const QString& key, const QStringList& parameters = {});

} // namespace nexavo
