// A bonus that the backend holds until it is asked to delete it, and that is credited only once the delete is
// confirmed. The claim is in the global save before the delete is asked for, and the credit clears it in the frame of
// its grants, so in their global save: a run that ends at any moment neither pays twice nor loses the bonus. The next
// run, once both its save and the backend's answer are in, credits a claim that the backend no longer offers and drops
// one that it offers again.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "core/Log.h"
#include "core/Task.h"
#include "services/player/ICustomSaves.h"

template <class Amount>
class BonusClaim : public QObject {
public:
    struct Rules {
        // Null until the backend's answer is in, or while a claim of this run is under way; then whether the backend
        // still offers what was claimed.
        std::function<std::optional<bool>(const Amount& claimed)> stillOffered;
        // Gives the amount to the wallet.
        std::function<void(const Amount& amount)> grant;
    };

    // `name` opens the log lines.
    BonusClaim(ICustomSaves& saves, QString name, Rules rules)
        : _saves(saves), _name(std::move(name)), _rules(std::move(rules)) {}

    // Claimed and not yet credited, as the global save keeps it.
    const std::optional<Amount>& Claimed() const { return _claimed; }
    // What the global save held; settled at once when the backend's answer is in too.
    void Load(std::optional<Amount> claimed) {
        _claimed = std::move(claimed);
        _loaded = true;
        Settle();
    }

    // Keeps the claim in the global save before the delete is asked for. False, with nothing claimed, when the save
    // failed: the backend then keeps the bonus for a later run.
    Task<bool> KeepAsync(Amount amount) {
        _claimed = amount;
        try {
            co_await _saves.SaveGlobalAsync(false);
        } catch (const std::exception& error) {
            Log::Warning("[" + _name + "] The claim could not be saved: " + error.what());
            _claimed.reset();
            co_return false;
        }
        co_return true;
    }

    // The backend confirmed the delete of `amount`.
    void Credit(const Amount& amount) {
        _rules.grant(amount);
        _claimed.reset();
        _saves.SaveGlobalAsync(true);
    }

    // Settles a claim that a run before left, once the save and the backend's answer are in.
    void Settle() {
        if (!_claimed || !_loaded) return;
        const std::optional<bool> offered = _rules.stillOffered(*_claimed);
        if (!offered) return;
        if (*offered) {
            // The delete never reached the backend, which offers the bonus again.
            _claimed.reset();
            _saves.SaveGlobalAsync(false);
            return;
        }
        Log::Info("[" + _name + "] A bonus that the backend deleted before the last run ended is credited now.");
        Credit(*_claimed);
    }

private:
    ICustomSaves& _saves;
    QString _name;
    Rules _rules;
    std::optional<Amount> _claimed;
    bool _loaded = false;
};
