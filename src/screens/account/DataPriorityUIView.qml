import QtQuick
import Vantorel.Account
import Vantorel.Ui

Item {
    id: view
    required property DataPriorityUI presenter

    ProgressChoicePopup {
        choice: view.presenter.choice
        message: Terms.tr("Account/conflict_text")
    }
}
