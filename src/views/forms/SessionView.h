#pragma once

#include "core/model/Model.h"
#include "runtime/ui/View.h"
#include "views/components/footer/FooterMenuControls.h"
#include "views/components/header/header.h"

namespace nexavo {

/// A screen after sign-in: it shows the shared header.
class SessionView : public nexavo::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")

    // Held, because the model may be given another before this screen has gone.
    const Ref<header> m_header = header::current();

public:
    /// Places the header, with its menu button.
    void initialize() override;

    NX_FIELD(nexavo::header*, headerMain, m_header.get())

protected:
    Model& _model = Model::instance();
};

/// A screen of six action buttons above the shared footer: two rows of three, or one row in landscape.
class ButtonGridView : public nexavo::SessionView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")

    const Ref<QObject> m_footer = _model.FooterMain;

public:
    void initialize() override;

    NX_FIELD(nexavo::FooterMenuControls*, footer, static_cast<FooterMenuControls*>(m_footer.get()))
    NX_FIELD(QVariantList, groupFirst)
    NX_FIELD(QVariantList, groupSecond)

protected:
    [[nodiscard]] virtual QVariantList placedButtons() = 0;
    void redistributeComponents();
    /// Once, before the next frame, when the layout has settled; on a turn the rows change with it.
    void redistributeLater();

private:
    bool m_isRedistributionDue = false;
    Watchers m_resize;
};

} // namespace nexavo
