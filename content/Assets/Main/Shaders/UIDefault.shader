{"shader": "UI/Default", "note": "headless stand-in"}
