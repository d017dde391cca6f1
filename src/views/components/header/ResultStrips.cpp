/*
 * Feeds result lines from the model into the fields that a screen displays. One strip binds itself
 * to the fields of the current line, the other copies them whenever the model's line notifies.
 * Constructing either also starts the watching in its result-action manager. The two factories add
 * a second watcher that drives `visible` by the kind of action, separately from `hasLine`.
 */
#include "views/components/header/ResultStrips.h"

#include "core/enum/EAction.h"
#include "core/managers/VTResultActions.h"
#include "core/managers/VTResultActionsSingle.h"
#include "core/model/Model.h"

namespace nexavo {

resultsActions::resultsActions(QObject* owner) : ResultStrip(owner)
{
    resultActions_creationCompleteHandler();
    m_line = Model::instance().messageActions.follow([this](const Ref<ActionMessagesVO>& line) {
        // Lets go of the previous line first, or its later changes would still write into this
        // strip.
        m_fields.clear();
        hasLine = false;
        if (!line)
            return;
        // The queue fills one and the same line again and again.
        m_fields += line->isVisibleAction.mirror(hasLine);
        m_fields += line->messageAction.mirror(text);
        m_fields += line->messageDate.mirror(date);
        m_fields += line->busyIndicatorActionMessage.mirror(busy);
        m_fields += line->colorResult.follow([this](uint rgb) { color = QColor(rgb); });
    });
}

void resultsActions::resultActions_creationCompleteHandler()
{
    VTResultActions::watchResultLine();
}

resultsActionsSingle::resultsActionsSingle(QObject* owner) : ResultStrip(owner)
{
    suffix = "Single";
    resultActionsSingle_creationCompleteHandler();
    m_line = Model::instance().actionsResultsSingle.follow([this](const Ref<ActionMessagesSingleVO>& line) {
        // These are plain copies: a field changed inside the line shows here when
        // actionsResultsSingle notifies again.
        hasLine = line && line->isVisibleActionSingle;
        if (!line)
            return;
        text = line->messageActionSingle;
        date = line->messageDateSingle().trimmed();
        status = line->messageStatusSingle;
        busy = line->busyIndicatorActionMessageSingle;
        color = QColor(line->colorResult());
    });
}

ResultStrip* resultsActionsSingle::forDestinations(QObject* owner)
{
    auto* strip = new resultsActionsSingle(owner);
    strip->visible = false;
    strip->m_shown =
        Model::instance().actionsResultsSingle.follow([strip](const Ref<ActionMessagesSingleVO>& line) {
            // Nothing here sets it back to false, so after a destination has been sent the strip
            // stays visible for later lines of other actions.
            if (line && line->typeAction == EAction::PNDNavigationCommand)
                strip->visible = true;
        });
    return strip;
}

ResultStrip* resultsActionsSingle::forSends(QObject* owner)
{
    auto* strip = new resultsActionsSingle(owner);
    strip->m_shown =
        Model::instance().actionsResultsSingle.follow([strip](const Ref<ActionMessagesSingleVO>& line) {
            // Decided afresh for each line: one of another action, or none at all, hides the strip
            // again.
            strip->visible = line && line->ofAction == EAction::PNDNavigationCommand;
        });
    return strip;
}

void resultsActionsSingle::resultActionsSingle_creationCompleteHandler()
{
    VTResultActionsSingle::watchResultLine();
}

} // namespace nexavo
