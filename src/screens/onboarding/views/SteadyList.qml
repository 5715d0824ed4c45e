import QtQuick

// A list that a presenter hands out anew at each of its changes, kept until its content is another: a repeater over
// `items` keeps its items, and their animations, through the presenter's other changes.
QtObject {
    id: list
    property var source: []
    readonly property string content: JSON.stringify(source)
    property var items: []

    onContentChanged: items = JSON.parse(content)
    Component.onCompleted: items = JSON.parse(content)
}
