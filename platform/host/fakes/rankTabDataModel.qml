import QtQml.Models 2.12

// The periods of the current ranking.
ListModel {
    ListElement { desc: "日榜" }
    ListElement { desc: "周榜" }
    ListElement { desc: "月榜" }
}
