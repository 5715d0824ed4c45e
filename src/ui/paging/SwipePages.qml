import QtQuick
import Vantorel.Ui

// The two pages of a DoubleScreenSwiper, each as large as this item. A page that is out of sight is not drawn.
SwipeArea {
    id: pages
    required property DoubleScreenSwiper swiper
    property alias leftPage: left.data
    property alias rightPage: right.data

    onBegan: swiper.BeginDrag()
    onDragged: share => swiper.Drag(share)
    onEnded: share => swiper.EndDrag(share)

    Item {
        id: left
        x: -pages.swiper.position * width
        width: pages.width
        height: pages.height
        visible: pages.swiper.position < 1 || pages.pressed
        clip: x !== 0
    }
    Item {
        id: right
        x: left.x + width
        width: pages.width
        height: pages.height
        visible: pages.swiper.position > 0 || pages.pressed
        clip: x !== 0
    }
}
