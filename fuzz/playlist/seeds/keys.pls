[playlist]
File1=a.mp3
Title1=First
NumberOfEntries=1
Version=2
b.mp3
