pragma Singleton
import QtQuick
import Vantorel.Ui

// The interface's texts in the player's language. Bindings that call tr() follow a change of language.
QtObject {
    readonly property string language: TermLookup.language

    // tr("Auto/play"), or with named parameters tr("Home/episodes", {COUNT: 3}).
    function tr(term, parameters = {}) {
        return TermLookup.current.Translate(term, parameters)
    }
}
