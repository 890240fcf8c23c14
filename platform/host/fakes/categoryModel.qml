import QtQml.Models 2.12

// Categories of the plain order form; "all" opens the all-category window.
ListModel {
    ListElement { catid: "101"; catName: "王者荣耀" }
    ListElement { catid: "102"; catName: "和平精英" }
    ListElement { catid: "104"; catName: "英雄联盟" }
    ListElement { catid: "all"; catName: "全部" }
}
