import QtQuick 2.12
import QtTest 1.12

// The order roads, walked with the mouse through the order windows and the
// host's answer tables. The buyer pays, cancels, orders again, complains and
// contacts the talent, and what they did is still so when the window opens
// again; the host accepts (while the time to accept runs down), rejects and
// finishes orders and contacts the buyer; the order record window files a
// complaint; the guild window contacts the guild. A chat opens the message
// centre on the other side's session.
Item {
    id: scene
    width: 1280
    height: 760

    SignalSpy {
        id: toasts
        target: QmlSignalManager
        signalName: "showToast"
    }

    SignalSpy {
        id: closes
        target: BossOrderRecordModel
        signalName: "sigWindowClose"
    }

    TestCase {
        id: testCase
        name: "OrderRoads"
        when: windowShown

        property var window: null

        // A window's own items first: the windows it holds have parts of
        // the same names.
        function part(name, parent) {
            parent = parent || window
            var found = parent.contentItem ? findChild(parent.contentItem, name) : null
            if (found === null)
                found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function open(url, properties) {
            var component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            window = createTemporaryObject(component, scene, properties || {})
            verify(window !== null)
            if (window.showAndActive)
                window.showAndActive()
            else
                window.show()
            waitForRendering(window.contentItem)
            return window
        }

        function init() {
            fakeCallLog.clear()
            toasts.clear()
            closes.clear()
            orderListModel.reset()
            myOrderRecord.reset()
            BossOrderRecordModel.turnTo(0, "我的订单")
            BossOrderRecordModel.step1 = false
            BossOrderRecordModel.step2 = false
            BossOrderRecordModel.curTabNo = 0
            hostWallet.reset()
            mainView.currentIndex = 0
            IMMainModel.chooseIndex = 0
            sessionDetailManager.currentSessionId = ""
        }

        function cleanup() {
            if (window)
                window.close()
            window = null
        }

        // The buyer's order window's order row, brought into sight.
        function buyerRow(index) {
            var page = part("page0")
            var list = part("orderList", page)
            list.forceLayout()
            var row = part("orderRow" + index, list)
            var flick = part("homeFlickable", page)
            flick.contentY = Math.max(0, Math.min(row.mapToItem(flick.contentItem, 0, 0).y,
                                                  flick.contentHeight - flick.height))
            waitForRendering(window.contentItem)
            return row
        }

        // A tab of the buyer's orders, the page scrolled to the top.
        function buyerTab(tab) {
            var page = part("page0")
            part("homeFlickable", page).contentY = 0
            waitForRendering(window.contentItem)
            mouseClick(part("orderTab" + tab, page))
            compare(fakeCallLog.lastArgs("BossOrderRecordModel", "getXdList"), [tab])
        }

        function orderIndex(orderId) {
            for (var i = 0; i < orderListModel.count; ++i) {
                if (orderListModel.get(i).orderid === orderId)
                    return i
            }
            return -1
        }

        // The buyer's window closed and opened again from the title bar menu.
        function reopenBuyer() {
            window.close()
            tryCompare(window, "visible", false)
            mainWindow.sigShowBossOrderRecord()
            window.showAndActive()
            waitForRendering(window.contentItem)
        }

        // The host's orders window on a tab (0 all, 1 waiting, 2 accepted, 3 finished).
        function hostTab(tab) {
            if (!window)
                open("qrc:/qml/MainSpace/OrderRecord/MyOrderRecord.qml")
            mouseClick(part("tab" + tab, part("tabBar")))
            tryCompare(myOrderRecord, "currentIndex", tab)
            waitForRendering(window.contentItem)
        }

        // "我的接单" of the dispatch centre (the main view's page 6, made
        // anew each time it shows): its orders window; returns the page.
        function hostOrdersFromDispatchCentre() {
            orderTab.currentIndex = 1
            var component = Qt.createComponent("qrc:/qml/MainSpace/OrderRoom/OrderRoom.qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = createTemporaryObject(component, scene, { width: scene.width, height: scene.height })
            verify(page !== null)
            var button = part("myRecordButton", page)
            tryCompare(button, "visible", true)
            mouseClick(button)
            window = button.myRecord
            verify(window !== null)
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            return page
        }

        function hostRow(index) {
            var list = part("orderList")
            list.positionViewAtIndex(index, ListView.Beginning)
            waitForRendering(window.contentItem)
            return part("orderRow" + index, list)
        }

        // The state texts of the host's shown orders (the footer left out).
        function hostStates() {
            var rows = myOrderRecord.orderRecordModel
            var states = []
            for (var i = 0; i < rows.count; ++i) {
                if (rows.get(i).orderId !== "")
                    states.push(rows.get(i).orderStatus)
            }
            return states
        }

        // The message centre shows the chat with that person.
        function checkChat(peerId, peerName) {
            compare(mainView.currentIndex, 4)
            compare(IMMainModel.chooseIndex, 1)
            compare(sessionDetailManager.currentSessionAppid, "quorvel")
            compare(sessionDetailManager.currentSessionId, peerId)
            compare(QuorvelSessionManager.listModel.currentSessionId, peerId)
            var component = Qt.createComponent("qrc:/qml/IM/IMMainPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = createTemporaryObject(component, scene)
            // The session pages load asynchronously.
            var names = []
            function walk(item) {
                var loading = false
                for (var i = 0; i < item.children.length; ++i) {
                    var child = item.children[i]
                    if (child.asynchronous === true && child.status === Loader.Loading)
                        loading = true
                    if (child.objectName === "header" && child.visible)
                        names.push(findChild(child, "nickName").text)
                    loading = walk(child) || loading
                }
                return loading
            }
            tryVerify(function() {
                names = []
                return !walk(page)
            }, 15000, "the session pages are loaded")
            compare(names, [peerName], "the session shown is the other side's")
        }

        // The complaint form of an order row, through its "..." menu.
        function complainAbout(index) {
            var row = buyerRow(index)
            mouseClick(part("moreButton", row))
            mouseClick(part("complainButton", row))
            compare(BossOrderRecordModel.pageNo, 4)
            return part("page4")
        }

        // A reason picked in the form's box with the mouse.
        function pickReason(form, index) {
            var box = part("reasonBox", form)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            tryCompare(list, "count", complaintAndAppealModel.reasonList.length)
            list.positionViewAtIndex(index, ListView.Contain)
            mouseClick(list.itemAtIndex(index))
            tryCompare(box.popup, "visible", false)
            compare(box.currentText, complaintAndAppealModel.reasonList[index])
        }

        // A reason picked in one form, left unsent; the next form (opened
        // by nextForm, which returns the order's row) shows the reason it
        // starts from, and "提交" files the reason shown.
        function reasonOfTheNextForm(nextForm, startsFrom) {
            open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
            pickReason(complainAbout(2), 2)
            mouseClick(part("backButton"))
            compare(BossOrderRecordModel.pageNo, 0)
            var index = nextForm()
            var form = part("page4")
            var shown = part("reasonBox", form).currentText
            compare(shown, startsFrom)
            mouseClick(part("submitButton", form))
            compare(BossOrderRecordModel.pageNo, 0)
            mouseClick(part("modelButton0", buyerRow(index)))
            compare(part("reasonText", part("page3")).text, shown, "the reason filed is the one shown")
        }

        // Each road: what the user does (road, which checks what the windows
        // then show) and the toasts that answer it, in order.
        function test_roads_data() {
            return [
                { tag: "cancel an unpaid order: it stays cancelled and counts down no more",
                  toasts: ["订单已取消"], road: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      var row = buyerRow(0)
                      compare(part("statusText", row).text, "待支付")
                      verify(part("countdownText", row).text !== "")
                      mouseClick(part("cancelButton", row))
                      row = buyerRow(0)
                      compare(part("statusText", row).text, "已取消")
                      compare(part("countdownText", row).text, "", "no countdown")
                      verify(!part("payButton", row).visible)
                      verify(!part("cancelButton", row).visible)
                      reopenBuyer()
                      compare(part("statusText", buyerRow(0)).text, "已取消")
                      buyerTab(1)
                      compare(orderIndex("BO20263100"), -1, "not in progress any more")
                      buyerTab(3)
                      verify(orderIndex("BO20263100") >= 0, "among the cancelled")
                  } },
                { tag: "an unpaid order whose time to pay runs out is cancelled and offers no payment",
                  toasts: [], road: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      // Two seconds left to pay; the row counts them down.
                      orderListModel.updateOrder("BO20263100", { remaintime: 2 })
                      compare(orderListModel.get(0).statusname, "待支付")
                      var row
                      tryVerify(function() { return orderListModel.get(0).status === 4 }, 15000,
                                "the order lapses when its countdown ends")
                      row = buyerRow(0)
                      compare(part("statusText", row).text, "已取消")
                      compare(part("countdownText", row).text, "")
                      verify(!part("payButton", row).visible)
                      reopenBuyer()
                      row = buyerRow(0)
                      compare(part("statusText", row).text, "已取消")
                      verify(!part("payButton", row).visible)
                  } },
                { tag: "cancel a waiting order",
                  toasts: ["订单已取消"], road: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      compare(part("statusText", buyerRow(1)).text, "待接单")
                      mouseClick(part("cancelButton", buyerRow(1)))
                      var row = buyerRow(1)
                      compare(part("statusText", row).text, "已取消")
                      compare(part("countdownText", row).text, "")
                      compare(orderListModel.order("BO20263101").status, 4)
                  } },
                { tag: "pay an unpaid order: it waits for the talent",
                  toasts: ["支付成功"], road: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      var unpaid = part("countdownText", buyerRow(0)).text
                      verify(unpaid > "05:00", unpaid)
                      var order = orderListModel.get(0)
                      var diamonds = hostWallet.diamonds
                      mouseClick(part("payButton", buyerRow(0)))
                      compare(hostWallet.diamonds, diamonds - Number(order.price) * Number(order.paycount),
                              "the payment lowers the balance")
                      var row = buyerRow(0)
                      compare(part("statusText", row).text, "待接单")
                      verify(!part("payButton", row).visible)
                      verify(part("cancelButton", row).visible)
                      // The talent's five minutes to accept, not what was
                      // left of the time to pay.
                      var countdown = part("countdownText", row)
                      tryVerify(function() { return countdown.text !== "" }, 5000, "a countdown")
                      verify(countdown.text <= "05:00", countdown.text)
                      reopenBuyer()
                      compare(part("statusText", buyerRow(0)).text, "待接单")
                  } },
                { tag: "order a talent again: the new order comes first",
                  toasts: ["下单成功"], road: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      var before = orderListModel.count
                      mouseClick(part("againButton", buyerRow(2)))
                      compare(BossOrderRecordModel.pageNo, 2)
                      var form = part("page2")
                      compare(part("nicknameText", form).text, "星河", "the talent of the order")
                      compare(part("talentLabel", form).text, "和平精英")
                      mouseClick(part("plusButton", form))
                      var diamonds = hostWallet.diamonds
                      var sum = createPurcharse.sumPrice
                      mouseClick(part("orderButton", form))
                      compare(hostWallet.diamonds, diamonds - sum, "the order is paid from the balance")
                      compare(BossOrderRecordModel.pageNo, 0)
                      compare(orderListModel.count, before + 1)
                      var placed = orderListModel.get(0)
                      compare([placed.nickname, placed.uid, placed.cateinfo, placed.price, placed.paycount,
                               placed.statusname],
                              ["星河", "70003", "和平精英", "60", 2, "待接单"])
                      compare(part("nicknameText", buyerRow(0)).text, "星河")
                      reopenBuyer()
                      compare(orderListModel.get(0).orderid, placed.orderid)
                  } },
                { tag: "order with too little balance: recharging lies outside",
                  toasts: ["该功能在此处不可用"], road: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      var before = orderListModel.count
                      mouseClick(part("againButton", buyerRow(2)))
                      hostWallet.diamonds = createPurcharse.sumPrice - 1
                      var orderButton = part("orderButton", part("page2"))
                      tryCompare(orderButton, "textStr", "余额不足,立即充值")
                      mouseClick(orderButton)
                      compare(BossOrderRecordModel.pageNo, 2)
                      compare(orderListModel.count, before)
                      compare(hostWallet.diamonds, createPurcharse.sumPrice - 1, "nothing taken")
                  } },
                { tag: "file a complaint: the row says so and its detail shows it",
                  toasts: ["投诉已提交"], road: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      var row = buyerRow(2)
                      mouseClick(part("moreButton", row))
                      mouseClick(part("complainButton", row))
                      compare(BossOrderRecordModel.pageNo, 4)
                      var form = part("page4")
                      compare(complaintAndAppealModel.orderId, "BO20263102")
                      compare(complaintAndAppealModel.gName, "星河")
                      compare(complaintAndAppealModel.curRemark, "", "a first complaint starts empty")
                      var description = part("description", form)
                      description.forceActiveFocus()
                      keyClick(Qt.Key_A)
                      keyClick(Qt.Key_B)
                      mouseClick(part("submitButton", form))
                      compare(BossOrderRecordModel.pageNo, 0)
                      row = buyerRow(2)
                      compare(part("noteText", row).text, "投诉处理中")
                      verify(!part("moreButton", row).visible)
                      verify(!part("againButton", row).visible)
                      compare(part("modelButton0", row).textStr, "查看投诉")
                      mouseClick(part("modelButton0", row))
                      compare(BossOrderRecordModel.pageNo, 3)
                      var detail = part("page3")
                      compare(part("titleText", detail).text, "投诉处理中")
                      compare(part("remarkText", detail).text, "ab")
                      compare(part("reasonText", detail).text, complaintAndAppealModel.reasonList[0])
                  } },
                { tag: "change a complaint: the form starts from what was filed",
                  toasts: ["投诉已修改"], road: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      mouseClick(part("modelButton0", buyerRow(3)))
                      var detail = part("page3")
                      compare(part("remarkText", detail).text, "约好晚上八点开黑，等了一个小时都没有上线。")
                      mouseClick(part("editButton", detail))
                      compare(BossOrderRecordModel.pageNo, 4)
                      compare(complaintAndAppealModel.curRemark, "约好晚上八点开黑，等了一个小时都没有上线。")
                      mouseClick(part("submitButton", part("page4")))
                      compare(orderListModel.get(3).complaintstatus, 1)
                      compare(orderListModel.get(3).complaintid, "C503", "the same complaint")
                  } },
                { tag: "a complaint form opened again starts from the first reason and files it",
                  toasts: ["投诉已提交"], road: function() {
                      reasonOfTheNextForm(function() {
                          complainAbout(2)
                          return 2
                      }, complaintAndAppealModel.reasonList[0])
                  } },
                { tag: "another order's complaint changed: the form starts from its reason and files it",
                  toasts: ["投诉已修改"], road: function() {
                      reasonOfTheNextForm(function() {
                          mouseClick(part("modelButton0", buyerRow(3)))
                          mouseClick(part("editButton", part("page3")))
                          return 3
                      }, "陪玩未按约定时间上线")
                  } },
                { tag: "contact the talent of an order",
                  toasts: [], road: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      mouseClick(part("contactButton", buyerRow(1)))
                      compare(closes.count, 1)
                      checkChat("70002", "晚风")
                  } },
                { tag: "contact the talent from the order form",
                  toasts: [], road: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      mouseClick(part("againButton", buyerRow(2)))
                      mouseClick(part("chatLink", part("page2")))
                      checkChat("70003", "星河")
                  } },
                { tag: "the host's waiting tab lists waiting orders only, each counting down",
                  toasts: [], road: function() {
                      hostTab(1)
                      verify(hostStates().length > 0)
                      compare(hostStates().filter(function(s) { return s !== "待接单" }), [])
                      var accept = part("acceptButton", hostRow(0))
                      verify(/^接单 \d\d:\d\d$/.test(accept.textStr), accept.textStr)
                      var first = accept.textStr
                      tryVerify(function() { return accept.textStr !== first }, 15000, "the time to accept runs")
                      hostTab(2)
                      compare(hostStates().filter(function(s) { return s !== "已接单" }), [])
                  } },
                { tag: "the host accepts an order: it leaves the waiting tab for the accepted one",
                  toasts: ["接单成功"], road: function() {
                      hostTab(1)
                      var id = myOrderRecord.orderRecordModel.get(0).orderId
                      compare(orderRoom.myRecordNum, "8", "the badge counts the waiting orders")
                      mouseClick(part("acceptButton", hostRow(0)))
                      compare(orderRoom.myRecordNum, "7")
                      verify(myOrderRecord.orderRecordModel.get(0).orderId !== id)
                      compare(myOrderRecord.order(id).orderStatus, "已接单")
                      hostTab(2)
                      verify(myOrderRecord.orderRecordModel.indexOf("orderId", id) >= 0)
                      window.hide()
                      window.show()
                      compare(myOrderRecord.orderRecordModel.get(
                                  myOrderRecord.orderRecordModel.indexOf("orderId", id)).orderStatus, "已接单")
                  } },
                { tag: "the host rejects an order",
                  toasts: ["已拒绝接单"], road: function() {
                      hostTab(0)
                      var id = myOrderRecord.orderRecordModel.get(0).orderId
                      mouseClick(part("rejectButton", hostRow(0)))
                      var popup = part("rejectPopup")
                      tryCompare(popup, "opened", true)
                      mouseClick(part("rejectConfirm", popup.contentItem))
                      var row = hostRow(0)
                      compare(part("orderStatusText", row).text, "已拒绝")
                      verify(!part("acceptButton", row).visible)
                      compare(myOrderRecord.order(id).orderStatus, "已拒绝")
                  } },
                { tag: "the host finishes the service: it moves to the finished tab",
                  toasts: ["服务已完成"], road: function() {
                      hostTab(2)
                      var id = myOrderRecord.orderRecordModel.get(0).orderId
                      mouseClick(part("finishButton", hostRow(0)))
                      compare(myOrderRecord.orderRecordModel.indexOf("orderId", id), -1)
                      hostTab(3)
                      var row = hostRow(myOrderRecord.orderRecordModel.indexOf("orderId", id))
                      compare(part("complaintText", row).text, "已服务")
                  } },
                { tag: "the host's time to accept runs on when the dispatch centre is opened again",
                  toasts: [], road: function() {
                      var page = hostOrdersFromDispatchCentre()
                      var accept = part("acceptButton", hostRow(0))
                      var first = accept.textStr
                      tryVerify(function() { return accept.textStr !== first }, 15000, "the time to accept runs")
                      var seen = accept.textStr
                      // Another page of the main view, then the dispatch
                      // centre again: a new page and a new orders window.
                      window.close()
                      window = null
                      page.destroy()
                      hostOrdersFromDispatchCentre()
                      var again = part("acceptButton", hostRow(0)).textStr
                      verify(again <= seen, again + " after " + seen + ": the time to accept started again")
                  } },
                { tag: "the service does not finish an order under complaint",
                  toasts: [], road: function() {
                      hostTab(2)
                      var rows = myOrderRecord.orderRecordModel
                      var index = rows.indexOf("complaintStatus", "投诉处理中")
                      verify(index >= 0)
                      var id = rows.get(index).orderId
                      verify(!part("finishButton", hostRow(index)).visible)
                      // A finish that reaches the service anyway (a row
                      // shown before the complaint came, another device).
                      myOrderRecord.orderAuditCommit(id, 2)
                      compare(myOrderRecord.order(id).orderStatus, "已接单")
                      compare(myOrderRecord.order(id).complaintStatus, "投诉处理中")
                      hostTab(3)
                      compare(myOrderRecord.orderRecordModel.indexOf("orderId", id), -1)
                  } },
                { tag: "the host contacts the buyer",
                  toasts: [], road: function() {
                      hostTab(0)
                      mouseClick(part("contactButton", hostRow(1)))
                      checkChat("88001", "小鹿")
                  } },
                { tag: "the order record files a complaint: the row shows it in progress",
                  toasts: ["投诉已提交", "投诉已撤回"], road: function() {
                      open("qrc:/qml/MainSpace/OrderRecord/OrderRecord.qml")
                      var row = part("buyRow0")
                      compare(buyOrderRecordModel.get(0).complaintStatus, 0)
                      mouseClick(part("moreButton", row))
                      mouseClick(part("complainButton", row))
                      var editor = part("editor", row)
                      tryCompare(editor, "visible", true)
                      part("description", editor).text = "没有上线"
                      mouseClick(part("submitButton", editor))
                      tryCompare(editor, "visible", false)
                      compare(buyOrderRecordModel.get(0).complaintStatus, 1)
                      tryCompare(part("stateLine", row), "text", "投诉处理中")
                      verify(part("revokeComplaintButton", row).visible)
                      orderRecordModel.QueryDisputeDetails("BO2026120101")
                      compare(orderRecordModel.complaintRemark, "没有上线")
                      mouseClick(part("revokeComplaintButton", row))
                      compare(buyOrderRecordModel.get(0).complaintStatus, 4)
                      tryCompare(part("stateLine", row), "text", "投诉已撤销")
                  } },
                { tag: "contact the guild",
                  toasts: [], road: function() {
                      open("qrc:/qml/MainSpace/SystemSetting/MyGuildView.qml")
                      mouseClick(part("contactButton"))
                      tryCompare(window, "visible", false)
                      checkChat("30001", myGuildModel.guildName)
                  } }
            ]
        }

        // A shown row of a list of the current window, brought into sight.
        function listRow(listName, rowName, index) {
            var list = part(listName)
            list.positionViewAtIndex(index, ListView.Contain)
            waitForRendering(window.contentItem)
            return part(rowName + index, list)
        }

        function playmateAvatar(uid) {
            for (var i = 0; i < playmateModel.count; ++i) {
                if (playmateModel.get(i).uid === uid)
                    return playmateModel.get(i).ava
            }
            return undefined
        }

        // The other side of each order shows with their own avatar, never
        // with the user's: the talent on the buyer's orders (as the
        // playmates show that talent), the buyer on the host's orders, the
        // other side in the order record window.
        function test_otherPartysAvatar_data() {
            return [
                { tag: "the buyer's orders", rows: function() {
                      open("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
                      var shown = []
                      for (var i = 0; i < orderListModel.count; ++i) {
                          var row = buyerRow(i)
                          shown.push({ name: part("nicknameText", row).text, avatar: part("avatar", row).url,
                                       expected: playmateAvatar(orderListModel.get(i).uid) })
                      }
                      return shown
                  } },
                { tag: "the host's orders", rows: function() {
                      hostTab(0)
                      var shown = []
                      var rows = myOrderRecord.orderRecordModel
                      for (var i = 0; i < rows.count && rows.get(i).orderId !== ""; ++i) {
                          var row = hostRow(i)
                          shown.push({ name: part("nicknameText", row).text,
                                       avatar: part("avatar", row).avaImageSource })
                      }
                      return shown
                  } },
                { tag: "the order record's bought and received orders", rows: function() {
                      open("qrc:/qml/MainSpace/OrderRecord/OrderRecord.qml")
                      var shown = []
                      for (var i = 0; i < buyOrderRecordModel.count; ++i) {
                          var row = listRow("boughtList", "buyRow", i)
                          shown.push({ name: part("nicknameText", row).text, avatar: part("avatar", row).url })
                      }
                      mouseClick(part("receivedTab"))
                      for (i = 0; i < receiveOrderRecordModel.count; ++i) {
                          row = listRow("receivedList", "receiveRow", i)
                          shown.push({ name: part("nicknameText", row).text, avatar: part("avatar", row).url })
                      }
                      return shown
                  } }
            ]
        }

        function test_otherPartysAvatar(data) {
            var rows = data.rows()
            verify(rows.length > 2)
            var avatarOf = {}
            for (var i = 0; i < rows.length; ++i) {
                var row = rows[i]
                var avatar = String(row.avatar)
                verify(avatar !== "", row.name)
                verify(avatar !== mainView.avatarUrl, row.name + " shows the user's own avatar")
                if (row.expected !== undefined)
                    compare(avatar, row.expected, row.name)
                if (avatarOf[row.name] !== undefined)
                    compare(avatar, avatarOf[row.name], row.name + " shows one avatar")
                avatarOf[row.name] = avatar
            }
        }

        function test_roads(data) {
            data.road()
            compare(toasts.signalArguments.map(function(args) { return args[0] }), data.toasts)
        }
    }
}
