import QtQuick
import Vantorel.Account
import Vantorel.Ui

Item {
    id: view
    required property DataDifferenceAlert presenter

    ProgressChoicePopup {
        objectName: "dataDifference"
        choice: view.presenter.choice
        open: choice.open
        message: Terms.tr("Account/difference_text")
        localDetail: Terms.tr("Account/local_detail_at_start")
    }
}
