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

    // number(1234.5) reads "1,235" in English and "1.235" in German; number(0.5, 2) reads "0.50" and "0,50".
    function number(value, decimals = 0) {
        return TermLookup.current.Number(value, decimals)
    }

    // A text in capitals as the player's language writes them; use it in place of a font's capitalization.
    function upper(text) {
        return TermLookup.current.Upper(text)
    }
}
