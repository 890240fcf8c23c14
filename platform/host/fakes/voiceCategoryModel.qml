import QtQml.Models 2.12

// Categories of the voice order form; "all" opens the all-category window.
ListModel {
    ListElement { catid: "101"; catName: "王者荣耀"; bigGodCat: 0 }
    ListElement { catid: "102"; catName: "和平精英"; bigGodCat: 0 }
    ListElement { catid: "103"; catName: "声优聊天"; bigGodCat: 1 }
    ListElement { catid: "all"; catName: "全部"; bigGodCat: 0 }
}
